/*
 * Checks the box, mission, achievement and sign-in managers by delivering server messages and
 * looking at the events, requests and player records that follow. Several cases go on past a
 * reconnection, a new sign-in or a Stop, to pin down which state outlives them and that a stopped
 * manager no longer reacts.
 */
#include "appcore/managers/economy/BoxManager.h"
#include "appcore/managers/progression/AchievementManager.h"
#include "appcore/managers/progression/ActivityDefineExtensions.h"
#include "appcore/managers/progression/MissionManager.h"
#include "appcore/managers/progression/SignedinManager.h"
#include "models/player/Player.h"
#include "support/appcore/ManagerTest.h"

namespace appcore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Managers = support::ManagerTest;

TEST_F(Managers, AnswersAreRelayedWhateverTheirCodeAcrossAReconnectionUntilTheStop) {
  auto& boxes = Start<BoxManager>();
  Watch(boxes.OnUnlock, "unlock");
  server.Drop();
  // This call fails before anything is sent, which is why two calls leave a single request in
  // SentNames.
  EXPECT_EQ(boxes.Unlock(7), EC::SendMsgFail);
  server.Reconnect();
  EXPECT_EQ(boxes.Unlock(7), EC::Success);
  EXPECT_THAT(server.SentNames(), ElementsAre("UnlockBoxReqMsg"));
  // A refusal reaches the listeners with its code and box id, as a success would. The answer for
  // box 8 comes after the Stop and must add no second line.
  server.Deliver(UnlockBoxRspMsg{EC::BoxIsNotLocked, 7});
  boxes.Stop();
  server.Deliver(UnlockBoxRspMsg{EC::Success, 8});
  EXPECT_THAT(Raised(), ElementsAre("unlock 25001 7"));
}

TEST_F(Managers, NamesInAnAnswerBecomeDefinesAndAnAbsentListStaysAbsent) {
  Shared<BoxAwardDefine> award;
  List<Shared<PropsCardFragmentDefine>> fragments;
  Start<BoxManager>().OnOpen.Add(this, [&](BoxManager&, int32_t, int64_t, const auto& opened, const auto& pieces) {
    award = opened;
    fragments = pieces;
  });
  server.Deliver(OpenBoxRspMsg{EC::Success, 7, "BoxAward_Coin_100", {"Unknown", "ZhaDanFragment"}});
  EXPECT_EQ(award->Amount, 100);
  // A name without a define leaves an empty entry in its place, so the other fragments keep their
  // positions.
  EXPECT_FALSE(fragments[0]);
  EXPECT_EQ(fragments[1]->ComposedCard, "ZhaDanCard");
  // The default answer names no award and has no list. The listener must run again and overwrite
  // both variables, and the list must arrive as absent, not merely empty.
  server.Deliver(OpenBoxRspMsg{});
  EXPECT_TRUE(!award && fragments.IsAbsent());
}

TEST_F(Managers, APlayerGetsExactlyOneRecordPerMissionUntilTheStop) {
  auto& missions = Start<MissionManager>();
  EXPECT_GE(missions.TotalDailyMissionPoint, missions.DailyMissionPointAwards.back()->Point);
  const auto stored = New<Player>();
  for (const char* name : {"Retired", "Daily_Play"}) {
    const auto record = New<MissionRecord>();
    record->DefineName.Set(name);
    record->Progress.Set(2);
    stored->MissionRecords.Add(name, record);
  }
  SignIn(stored);
  // Daily_Play keeps its stored progress and Daily_Win, which was not stored, is added as
  // unlocked. With a record for each define, an equal count leaves no room for one without a
  // define.
  EXPECT_EQ(stored->MissionRecords.size(), DefineManager::Instance().GetDefines<MissionDefine>().size());
  EXPECT_EQ(stored->MissionRecords.GetValue("Daily_Play")->Progress(), 2);
  EXPECT_EQ(stored->MissionRecords.GetValue("Daily_Win")->State(), MissionState::Unlocked);

  missions.Stop();
  SignIn();
  EXPECT_TRUE(player->MissionRecords.empty());
}

TEST_F(Managers, OwnAchievementsStayLiveThroughALateAnswerAndAReconnection) {
  auto& achievements = Start<AchievementManager>();
  Watch(achievements.OnGetAchievementRecords, "records");
  const GetAchievementRecordsRspMsg others{EC::Success, {{"x", New<AchievementRecord>()}}};
  achievements.GetAchievementRecords(42);
  EXPECT_FALSE(achievements.AchievementRecords);
  server.Deliver(others);
  EXPECT_TRUE(achievements.AchievementRecords->ContainsKey("x"));
  Raised();

  achievements.GetAchievementRecords(Me);
  // Asking for one's own records raises nothing within the call; both events are there once the
  // late answer has come. That answer holds another player's records and must not replace the
  // pointer to the own map.
  EXPECT_THAT(Raised(), IsEmpty());
  server.Deliver(others);
  EXPECT_THAT(Raised(), ElementsAre("records 0", "records 0"));
  EXPECT_EQ(achievements.AchievementRecords, &player->AchievementRecords);
  SignIn();
  EXPECT_EQ(achievements.AchievementRecords, &player->AchievementRecords);
  EXPECT_FALSE(player->AchievementRecords.empty());
}

TEST_F(Managers, SigningInGoesByTheServersCalendar) {
  // The offset is the wanted date less the present time, so the server's clock shows noon on 28
  // February 2027 whatever the machine says. That is a Sunday, within the weekend activity, and
  // the last day of its month, so day 29 has no award.
  SystemServerTimestamp february(DateTime(2027, 2, 28, 12) - DateTime::UtcNow());
  ServerTimestamp::Install(&february);
  auto& signIn = Start<SignedinManager>();
  signIn.TakeAward();
  EXPECT_EQ(server.LastSent<TakeSignedinAwardReqMsg>().Day, 28);
  EXPECT_TRUE(signIn.GetAward(28));
  EXPECT_FALSE(signIn.GetAward(29) || signIn.GetAward(0) || signIn.GetAccAward(-1));
  EXPECT_TRUE(InOpenTimeRange(*DefineManager::Instance().GetDefine<ActivityDefine>("Activity_Weekend")));
  // The timestamp is a local variable, so it must be uninstalled before the case returns.
  ServerTimestamp::Install(nullptr);
}

}  // namespace
}  // namespace appcore
