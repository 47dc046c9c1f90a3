/*
 * Checks the medal page of the player space, for the own player and for another. The own medals
 * come from the achievement records in the standing, whose states a test sets before it opens the
 * page; another player's come in a delivered answer. The tests then read the visible medal names
 * and the "earned/total" label.
 */
#include <gmock/gmock.h>

#include "client/screens/playerspace/PlayerCards.h"
#include "client/ui/Views.h"
#include "models/account/PlayerStanding.h"
#include "models/progression/Achievement.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/progression/AchievementMessages.h"
#include "support/client/ScreenTest.h"
#include "views/PlayerSpace.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t Ash = 201;

Shared<AchievementRecord> Medal(const std::string& name, AchievementState state) {
  // Counts on across calls, so each record made here has a SyncId of its own.
  static int64_t syncId = 9000;
  auto record = New<AchievementRecord>();
  record->SyncId.Set(++syncId);
  record->DefineName.Set(name);
  record->State.Set(state);
  return record;
}

struct Honours : support::ScreenTest {
  // Every achievement has a record of the player's from the start.
  void Own(const std::string& name, AchievementState state) {
    // The record has to exist already, since the result of Find is used at once.
    standing->AchievementRecords.Find(name)->State.Set(state);
  }
  // An entry can hold other labels too, so only visible ones with the name's node name are
  // collected.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& label : driver.Get("UIPlayerSpaceView/m_ItemRoot").GetComponentsInChildren<Label>())
      if (label->GetNode().ActiveInHierarchy() && label->GetNode().Name() == "m_labName")
        names.push_back(label->Text());
    return names;
  }
  std::string Count() const { return driver.Get<Label>("UIPlayerSpaceView/m_labCount").Text(); }
};

// The own page counts every medal, and lists the earned or, on the other tab, the rest, by their order.
TEST_F(Honours, TheOwnPageShowsEarnedMedalsAndThoseToEarn) {
  Own("Achievement_Wins_1", AchievementState::Taken);
  Own("Achievement_Wins_200", AchievementState::Unfinished);
  PlayerCards::ShowSpace(Me, "togHonour");
  Settle();
  EXPECT_EQ(Count(), "1/4");
  EXPECT_THAT(Names(), ElementsAre("First Victory"));
  Photograph("UIPlayerSpaceView-honours");
  Click("UIPlayerSpaceView/m_togNotDone");
  // The three still to earn and the one earned make up the 4 in the count, which doesn't change
  // with the tab.
  EXPECT_THAT(Names(), ElementsAre("Champion", "Contender", "Unstoppable"));
  EXPECT_EQ(Count(), "1/4");

  Open("UIPlayerSpaceView/m_ItemRoot/m_imgIcon", views::UIHonourItemInfoView);
  EXPECT_TRUE(Shows("Earn all three medals."));
  Photograph(views::UIHonourItemInfoView);
}

// Another player's page hides the tabs, shows nothing of the last player while it waits, then only what they earned.
TEST_F(Honours, AnotherPlayersPageShowsOnlyWhatTheyEarned) {
  // Gives the own page a medal to show first, so that the empty list further down proves it was
  // cleared.
  Own("Achievement_Wins_1", AchievementState::Taken);
  PlayerCards::ShowSpace(Me, "togHonour");
  Settle();
  PlayerCards::ShowSpace(Ash, "togHonour");
  Settle();
  EXPECT_EQ(server.LastSent<GetAchievementRecordsReqMsg>().UserId, Ash);
  EXPECT_THAT(Names(), IsEmpty());
  EXPECT_FALSE(Showing("UIPlayerSpaceView/m_togRoot"));
  Deliver(GetPlayerInfoRspMsg{0, New<PlayerInfo>(PlayerInfo{.UserId = Ash, .NickName = "Ash"})});
  OrderedMap<std::string, Shared<AchievementRecord>> records;
  // Finished counts as earned here, as Taken does on the own page.
  records.Add("Achievement_Wins", Medal("Achievement_Wins", AchievementState::Finished));
  records.Add("Achievement_Wins_1", Medal("Achievement_Wins_1", AchievementState::Unfinished));
  Deliver(GetAchievementRecordsRspMsg{0, std::move(records)});
  EXPECT_THAT(Names(), ElementsAre("Champion"));
  // The total is that of the two records delivered, not of the own player's four.
  EXPECT_EQ(Count(), "1/2");
}

}  // namespace
}  // namespace client
