#include <gmock/gmock.h>

#include "client/fight/fight/RestoredBattle.h"
#include "client/fight/fight/board/FloatingText.h"
#include "client/fight/fight/status/FightPlayerStatus.h"
#include "client/ui/Views.h"
#include "views/Fight.h"

namespace client {
namespace {

using ::testing::UnorderedElementsAre;

using PlayerStatus = RestoredBattle;

// Beside the boards each player shows the head icon that they chose, as the lobby and the lists do, and not the head of
// the role that they wear.
TEST_F(PlayerStatus, EachPanelShowsThePlayersChosenHeadIconOverTheirRole) {
  Begin("Map_Fun_Solo", views::UILinePVPFightView, 40'000, [](PVPRestoreFightSyncData& data) {
    for (const auto& context : data.Contexts) {
      const bool mine = context->UserId() == Me;
      context->PlayerInfo->HeadIcon = mine ? "Head_Panda" : "Head_Tiger";
      context->PlayerInfo->Fashion = mine ? "Fashion_Fox" : "Fashion_Panda";
    }
  });
  std::vector<std::string> faces;
  for (const auto& status : driver.Get("UILinePVPFightView").GetComponentsInChildren<FightPlayerStatus>())
    if (status->FightContext())
      faces.push_back(status->GetNode().Find("systemHeadIcon")->GetComponent<Image>()->Sprite().Name);
  EXPECT_THAT(faces, UnorderedElementsAre("Panda", "Tiger"));
}

// A rival's combo rises on his little board, all the way, and leaves his name and bar to be read: it rose over the end
// of the name, where a name's right-to-left letters stand.
TEST_F(PlayerStatus, ARivalsComboRisesOnHisBoardClearOfHisNameAndBar) {
  Begin("Map_Fun_Solo", views::UILinePVPFightView, 40'000,
        [](PVPRestoreFightSyncData& data) { data.Contexts[1]->PlayerInfo->NickName = "Noor🌙نور"; });
  Node* card = nullptr;
  for (const auto& status : driver.Get("UILinePVPFightView").GetComponentsInChildren<FightPlayerStatus>())
    if (status->FightContext() && status->FightContext()->UserId() == Rival) card = &status->GetNode();
  ASSERT_TRUE(card);
  Node& rising = *card->Find("floatingText");
  rising.GetComponent<FloatingText>()->Show("Combo 12/12");
  const Rect board = card->Find("mosaic")->WorldRect();
  int frames = 0;  // of 50 ms, while it rises
  for (auto labels = rising.GetComponentsInChildren<Label>(); !labels.empty() && frames < 30;
       labels = rising.GetComponentsInChildren<Label>(), ++frames) {
    SCOPED_TRACE(frames);
    const Rect text = labels[0]->GetNode().WorldRect();
    EXPECT_TRUE(text.Min.y >= board.Min.y && text.Max.y <= board.Max.y) << "on the board";
    for (const char* read : {"_nicknameLabel", "bar"})
      EXPECT_FALSE(text.Overlaps(card->Find(read)->WorldRect())) << read;
    if (frames == 10) driver.Photograph("UILinePVPFightView-rival-combo");
    driver.Advance(0.05);
  }
  EXPECT_GE(frames, 15) << "the whole rise";
}

}  // namespace
}  // namespace client
