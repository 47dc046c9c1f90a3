#include <nlohmann/json.hpp>

#include "client/fight/fight/FightTexts.h"
#include "client/fight/fight/RestoredBattle.h"
#include "client/fight/fight/messages/FightSystemMsg.h"
#include "client/fight/fight/status/FightPlayerStatus.h"
#include "client/ui/Views.h"
#include "common/config/FolderConfigLoader.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "support/models/ShippedTables.h"
#include "views/Fight.h"

namespace client {
namespace {

// The shipped skills, one of them with its hint kept out of the bubbles.
std::string WithAQuietSkill() {
  auto skills = nlohmann::json::parse(common::MergeJsonFolder(support::ConfigFolder() / "PropsSkillDefines"));
  skills.at("ChongLie_1")["HideBubbleHint"] = true;
  return skills.dump();
}

struct BehaviorBubbles : RestoredBattle {
  BehaviorBubbles() : RestoredBattle({{"PropsSkillDefines.json", WithAQuietSkill()}}) {}

  void SetUp() override { Begin("Map_Fun_Solo", views::UILinePVPFightView, 600'000); }

  // What the bubbles on show say, with their icons, and where they stand.
  struct Shown {
    Ref<Node> Bubble;
    std::string Text, Icon;
  };
  std::vector<Shown> Bubbles() const {
    std::vector<Shown> shown;
    for (const auto& bubble : driver.Get("UILinePVPFightView/_playerBehaviorHandler/_bubbles").Children()) {
      if (!bubble->ActiveInHierarchy()) continue;
      shown.push_back({bubble, bubble->Find("_display")->GetComponent<Label>()->Text(),
                       bubble->Find("_image")->GetComponent<Image>()->Sprite().Name});
    }
    return shown;
  }

  Ref<Node> CardOf(int32_t userId) const {
    for (const auto& status : driver.Get("UILinePVPFightView").GetComponentsInChildren<FightPlayerStatus>())
      if (status->FightContext() && status->FightContext()->UserId() == userId) return &status->GetNode();
    ADD_FAILURE() << "no card for " << userId;
    return {};
  }

  // A bubble stands at its player's card, over its middle or just above it, and leaves every card's name and bar to be
  // read.
  void ExpectAtItsCard(const Shown& shown, int32_t userId) const {
    // As it stands once it has opened, whatever its opening scale now.
    const Vec2 centre = shown.Bubble->Position(),
               half = shown.Bubble->Size() * shown.Bubble->Parent()->WorldScale() / 2;
    const Rect bubble{centre - half, centre + half}, card = CardOf(userId)->WorldRect();
    EXPECT_NEAR(centre.x, card.Center().x, 1);
    EXPECT_TRUE(bubble.Max.y > card.Min.y && bubble.Min.y < card.Max.y + 8) << "beside its card";
    for (const auto& status : driver.Get("UILinePVPFightView").GetComponentsInChildren<FightPlayerStatus>())
      for (const char* read : {"_nicknameLabel", "bar"})
        EXPECT_FALSE(bubble.Overlaps(status->GetNode().Find(read)->WorldRect())) << read;
  }

  static void Post(std::string content, MsgContentType contentType, int32_t userId) {
    FightSystemMsgHandlersManager::PostBehavior(std::move(content), contentType, userId);
  }
};

// A bubble opens at its player's card. A second message about him while it shows takes the same bubble and lives
// 1.5 s from then; each player has his own, and they go in the order in which they were last told.
TEST_F(BehaviorBubbles, OneForEachPlayerAtHisCardLastingFromItsLatestMessage) {
  Post("Rex caught up", MsgContentType::CatchOtherPlayer, Rival);
  Pass(50);
  auto shown = Bubbles();
  ASSERT_EQ(shown.size(), 1U);
  const Ref<Node> rivals = shown[0].Bubble;
  EXPECT_EQ(shown[0].Text, "Rex caught up");
  EXPECT_EQ(shown[0].Icon, "😮");
  ExpectAtItsCard(shown[0], Rival);

  Pass(950);
  Post("Rex leads", MsgContentType::OtherPlayerGetFirstPlace, Rival);
  Pass(500);
  Post("Ann got away", MsgContentType::UseAttackPropsFail, Me);
  Pass(50);
  shown = Bubbles();
  ASSERT_EQ(shown.size(), 2U);
  for (const auto& [bubble, text, icon] : shown) {
    if (bubble == rivals) {
      EXPECT_EQ(text, "Rex leads");
      EXPECT_EQ(icon, "👑");
      ExpectAtItsCard({bubble}, Rival);
    } else {
      EXPECT_EQ(text, "Ann got away");
      EXPECT_EQ(icon, "😜");
      ExpectAtItsCard({bubble}, Me);
    }
  }

  Photograph("PlayerBehaviorBubbles");
  Pass(300);  // with the picture's 0.6 s, 1.45 s after the rival's second message
  EXPECT_EQ(Bubbles().size(), 2U);
  Pass(100);
  shown = Bubbles();
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0].Text, "Ann got away");
  Pass(500);
  EXPECT_TRUE(Bubbles().empty());
}

// A player's skill shows its icon and the same words whatever it is, unless its hint is to be kept quiet; a message
// that has no icon of its own shows its words alone.
TEST_F(BehaviorBubbles, ASkillShowsItsIconUnlessItsHintIsHidden) {
  Post("ChongLie_1", MsgContentType::OtherPlayerUseProps, Rival);
  Pass(50);
  EXPECT_TRUE(Bubbles().empty());

  Post("ChongLie_2", MsgContentType::OtherPlayerUseProps, Rival);
  Post("Well hit", MsgContentType::None, Me);
  Pass(50);
  std::map<std::string, std::string> shown;
  for (const auto& bubble : Bubbles()) shown[bubble.Text] = bubble.Icon;
  EXPECT_THAT(shown, testing::UnorderedElementsAre(testing::Pair(Language::OtherPlayerUseProps(), "ChongLie"),
                                                   testing::Pair("Well hit", "")));
}

}  // namespace
}  // namespace client
