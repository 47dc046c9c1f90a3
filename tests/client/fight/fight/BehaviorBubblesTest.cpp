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
    Vec2 Position;
  };
  std::vector<Shown> Bubbles() const {
    std::vector<Shown> shown;
    for (const auto& bubble : driver.Get("UILinePVPFightView/_playerBehaviorHandler/_bubbles").Children()) {
      if (!bubble->ActiveInHierarchy()) continue;
      shown.push_back({bubble, bubble->Find("_display")->GetComponent<Label>()->Text(),
                       bubble->Find("_image")->GetComponent<Image>()->Sprite().Name, bubble->Position()});
    }
    return shown;
  }

  Vec2 CardOf(int32_t userId) const {
    for (const auto& status : driver.Get("UILinePVPFightView").GetComponentsInChildren<FightPlayerStatus>())
      if (status->FightContext() && status->FightContext()->UserId() == userId) return status->GetNode().Position();
    ADD_FAILURE() << "no card for " << userId;
    return {};
  }

  static void Post(std::string content, MsgContentType contentType, int32_t userId) {
    FightSystemMsgHandlersManager::PostBehavior(std::move(content), contentType, userId);
  }
};

// A bubble opens at its player's card. A second message about him while it shows takes the same bubble and lives
// 1.5 s from then; each player has his own, and they go in the order in which they were last told.
TEST_F(BehaviorBubbles, OneForEachPlayerAtHisCardLastingFromItsLatestMessage) {
  ASSERT_NE(CardOf(Me), CardOf(Rival));
  Post("Rex caught up", MsgContentType::CatchOtherPlayer, Rival);
  Pass(50);
  auto shown = Bubbles();
  ASSERT_EQ(shown.size(), 1U);
  const Ref<Node> rivals = shown[0].Bubble;
  EXPECT_EQ(shown[0].Text, "Rex caught up");
  EXPECT_EQ(shown[0].Icon, "😮");
  EXPECT_EQ(shown[0].Position, CardOf(Rival));

  Pass(950);
  Post("Rex leads", MsgContentType::OtherPlayerGetFirstPlace, Rival);
  Pass(500);
  Post("Ann got away", MsgContentType::UseAttackPropsFail, Me);
  Pass(50);
  shown = Bubbles();
  ASSERT_EQ(shown.size(), 2U);
  for (const auto& [bubble, text, icon, position] : shown) {
    if (bubble == rivals) {
      EXPECT_EQ(text, "Rex leads");
      EXPECT_EQ(icon, "👑");
      EXPECT_EQ(position, CardOf(Rival));
    } else {
      EXPECT_EQ(text, "Ann got away");
      EXPECT_EQ(icon, "😜");
      EXPECT_EQ(position, CardOf(Me));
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
