#include <gtest/gtest.h>

#include "models/general/EC.h"
#include "models/player/Player.h"
#include "models/progression/Mission.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "serialisation/progression/MissionMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"
#include "support/network/StandInChannel.h"

namespace server {
namespace {

// Signing in is the day's first deed; here the chat mission counts it too, so that two daily missions are finished.
const std::map<std::string, std::string> TwoFinishedOnArrival{
    {"MissionDefines/Daily.json", R"({"Daily_Chat": {"EntityType": "LoginMission"}})"}};

// The kinds are claimed apart. One sign-in brings Weekly_Login to a progress of 1 without
// finishing it, so the weekly claim finds nothing while the daily one pays two missions.
TEST(MissionsTest, AClaimOfAllPaysEveryFinishedMissionOfTheKindOnce) {
  support::ShippedTables tables;
  support::ServerProcess server(TwoFinishedOnArrival);
  support::ProtocolClient client(server);
  const auto arrived = client.EnterAs("Maple");
  EXPECT_EQ(arrived->MissionRecords.Find("Daily_Login")->State(), MissionState::Finished);
  EXPECT_EQ(arrived->MissionRecords.Find("Weekly_Login")->Progress(), 1);

  const auto weekly = client.Ask<BatchTakeMissionAwardRspMsg>(BatchTakeMissionAwardReqMsg{MissionType::Weekly});
  EXPECT_EQ(weekly.ErrorCode, EC::FinishedMissionNotFound);
  const auto daily = client.Ask<BatchTakeMissionAwardRspMsg>(BatchTakeMissionAwardReqMsg{MissionType::Daily});
  ASSERT_EQ(daily.ErrorCode, EC::Success);
  // The whole list is compared, so both the names and their order count: Daily_Chat comes before
  // Daily_Login.
  EXPECT_EQ(std::vector<std::string>(daily.DefineNames.begin(), daily.DefineNames.end()),
            (std::vector<std::string>{"Daily_Chat", "Daily_Login"}));
  EXPECT_EQ(client.Ask<BatchTakeMissionAwardRspMsg>(BatchTakeMissionAwardReqMsg{MissionType::Daily}).ErrorCode,
            EC::FinishedMissionNotFound);

  // A new entry under the same name makes the server hand out the player afresh; the one in
  // arrived was received before the claims. The two daily missions together brought 40 points.
  support::ProtocolClient again(server);
  const auto after = again.EnterAs("Maple");
  EXPECT_EQ(after->DailyMissionPoint(), 40);
  EXPECT_EQ(after->MissionRecords.Find("Daily_Login")->State(), MissionState::Taken);
}

// The chests at 20 and 40 points are reached, the one at 60 is not.
TEST(MissionsTest, AChestOfThePointsTrackOpensOnceItsPointsAreReached) {
  support::ShippedTables tables;
  support::ServerProcess server(TwoFinishedOnArrival);
  support::ProtocolClient client(server);
  // Read before any claim, so the difference checked at the end covers all that was paid in
  // between, by the two missions as well as by the chest.
  const int32_t coins = client.EnterAs("Maple")->Coin();
  // This claim brings the points that the chests ask for and has to come first. Its answer is not
  // checked here; if it failed, take(0) below would fail too.
  client.Ask<BatchTakeMissionAwardRspMsg>(BatchTakeMissionAwardReqMsg{MissionType::Daily});
  const auto take = [&](int32_t index) {
    return client.Ask<TakeDailyMissionPointAwardRspMsg>(TakeDailyMissionPointAwardReqMsg{index}).ErrorCode;
  };
  // With 40 points, index 0 (20 points) pays once and index 2 (60 points) is known but not
  // reached. The indexes -1 and 4 lie outside the track and get a different code from a chest that
  // is merely out of reach.
  EXPECT_EQ(take(0), EC::Success);
  EXPECT_EQ(take(0), EC::MissionTaked);
  EXPECT_EQ(take(2), EC::MissionUnfinished);
  EXPECT_EQ(take(-1), EC::InvalidArg);
  EXPECT_EQ(take(4), EC::InvalidArg);
  EXPECT_EQ(client.Ask<TakeWeeklyMissionPointAwardRspMsg>(TakeWeeklyMissionPointAwardReqMsg{0}).ErrorCode,
            EC::MissionUnfinished);

  support::ProtocolClient again(server);
  const auto after = again.EnterAs("Maple");
  EXPECT_EQ(after->Coin(), coins + 100);
  EXPECT_TRUE(after->GetDailyMissionPointAwardState(0));
  // The state tells whether a chest was taken, not whether it was reached: the one at 40 points
  // could be opened by now, but nobody asked for it.
  EXPECT_FALSE(after->GetDailyMissionPointAwardState(1));
}

// The portal's hall signs its users in on its own build; its stand-in knows its members.
struct HallMissionsTest : testing::Test {
  static constexpr int32_t Hall = 1;
  // Has to stay above the server: members are built in the order of their declaration, and the
  // server's initialiser calls Members, which uses the hall.
  support::StandInChannel hall{Hall};
  support::ShippedTables tables;
  support::ServerProcess server{
      {{"Server/ChannelStandIns.json", Members(R"({"hall-3": {"Level": 3, "Super": true}})")}}};

  std::string Members(const std::string& members) const { return hall.Table(members); }

  // Through the hall's key, as its build signs in.
  Shared<Player> EnterThroughTheHall(support::ProtocolClient& client, const std::string& openId) const {
    // Signs in without a password: the request carries the hall's signature over the open id
    // instead.
    const auto signedIn =
        client.Ask<LoginRspMsg>(LoginReqMsg{.PlatformId = Hall,
                                            .Account = openId,
                                            .IsThirdGuest = true,
                                            .RawRequst = hall.AccountSignature(AccountType::Default, openId)});
    // An EXPECT rather than an ASSERT, since gtest's fatal assertions can only be used in
    // functions that return void.
    EXPECT_EQ(signedIn.ErrorCode, EC::Success);
    // An account that already has a player returns here, so the helper can be called again for the
    // same open id. On a first visit the answer holds no player; one is created, given its default
    // role, and then entered.
    if (auto player = client.Ask<EnterGameRspMsg>(EnterGameReqMsg{"Game1"}).Player) return player;
    client.Ask<CreatePlayerRspMsg>(CreatePlayerReqMsg{"Hall " + openId});
    client.Ask<TakeDefaultRoleRspMsg>(TakeDefaultRoleReqMsg{});
    client.ForgetUnread();
    return client.Ask<EnterGameRspMsg>(EnterGameReqMsg{"Game1"}).Player;
  }
  // Gives the names of the finished missions of the hall's types. The types are picked as a range
  // of the enum, so its order matters: a type placed between the two bounds is included, one
  // outside is passed over. Missions already taken are left out, and sorting makes the result
  // independent of the order of the records.
  static std::vector<std::string> Finished(const Player& player) {
    std::vector<std::string> names;
    for (const auto& record : player.MissionRecords.Values()) {
      const auto type = record->Define()->Type;
      if (type >= MissionType::SkyshardVipDaily && type <= MissionType::TavixGameHallDaily &&
          record->State() == MissionState::Finished)
        names.push_back(record->DefineName());
    }
    std::ranges::sort(names);
    return names;
  }
  static int32_t Take(support::ProtocolClient& client, const std::string& mission) {
    return client.Ask<TakeMissionAwardRspMsg>(TakeMissionAwardReqMsg{mission, -1}).ErrorCode;
  }
};

// A new day counts the hall's sign-in missions for those who play through the hall, and its membership's for the
// members that they fit; nobody else finishes them or is paid for them.
TEST_F(HallMissionsTest, TheHallsMissionsCountThroughTheHallAndItsMembershipsForTheMembersThatTheyFit) {
  // A player who came in without the hall: the list is empty, a single claim answers
  // MissionUnfinished, and a claim of the whole kind answers FinishedMissionNotFound.
  support::ProtocolClient own(server);
  EXPECT_EQ(Finished(*own.EnterAs("Maple")), std::vector<std::string>{});
  EXPECT_EQ(Take(own, "Skyshard_Guide"), EC::MissionUnfinished);
  EXPECT_EQ(Take(own, "TavixHall_Regist_Welcome"), EC::MissionUnfinished);
  EXPECT_EQ(own.Ask<BatchTakeMissionAwardRspMsg>(BatchTakeMissionAwardReqMsg{MissionType::SkyshardVipDaily}).ErrorCode,
            EC::FinishedMissionNotFound);

  // The game's own account, claiming the hall's build.
  support::ProtocolClient forged(server);
  forged.Ask<RegistRspMsg>(RegistReqMsg{.Account = "test-Rowan", .Password = "secret-Rowan"});
  // The sign-in itself has to succeed, or the empty list below would prove nothing. It shows that
  // the platform id in the request is not enough to have the hall's missions counted.
  ASSERT_EQ(
      forged.Ask<LoginRspMsg>(LoginReqMsg{.PlatformId = Hall, .Account = "test-Rowan", .Password = "secret-Rowan"})
          .ErrorCode,
      EC::Success);
  forged.Ask<CreatePlayerRspMsg>(CreatePlayerReqMsg{"Rowan"});
  forged.Ask<TakeDefaultRoleRspMsg>(TakeDefaultRoleReqMsg{});
  forged.ForgetUnread();
  EXPECT_EQ(Finished(*forged.Ask<EnterGameRspMsg>(EnterGameReqMsg{"Game1"}).Player), std::vector<std::string>{});

  // The table has no entry for hall-0, so this account finishes the hall's two sign-in missions
  // but none of the membership's.
  support::ProtocolClient guest(server);
  EXPECT_EQ(Finished(*EnterThroughTheHall(guest, "hall-0")),
            (std::vector<std::string>{"TavixHall_Daily_Login", "TavixHall_Regist_Welcome"}));
  EXPECT_EQ(Take(guest, "Skyshard_Guide"), EC::MissionUnfinished);

  support::ProtocolClient member(server);
  const auto player = EnterThroughTheHall(member, "hall-3");
  // The list is exact: level 3 finishes Skyshard_Daily_3 and no other level's daily, and the Super
  // flag goes with Skyshard_SuperDaily.
  EXPECT_EQ(Finished(*player), (std::vector<std::string>{"Skyshard_Daily_3", "Skyshard_Guide", "Skyshard_SuperDaily",
                                                         "TavixHall_Daily_Login", "TavixHall_Regist_Welcome"}));
  EXPECT_EQ(Take(member, "Skyshard_Guide"), EC::Success);
}

// What the hall says at the claim counts: a membership that has lapsed since takes nothing of its missions.
TEST_F(HallMissionsTest, ALapsedMemberTakesNothingOfTheMembershipsFinishedMissions) {
  {
    // This visit finishes the missions while the membership still stands. The block ends the
    // client before the server is killed.
    support::ProtocolClient member(server);
    EnterThroughTheHall(member, "hall-3");
  }
  server.Kill();
  // Written while the server is down, so the next process starts with hall-3 at level 0 and
  // without the Super flag.
  server.Override("Server/ChannelStandIns.json", Members(R"({"hall-3": {"Level": 0}})"));
  server.Start();
  support::ProtocolClient member(server);
  // Taken after the second entry and before the claims, so that only what the claims pay is
  // measured.
  const int32_t coins = EnterThroughTheHall(member, "hall-3")->Coin();
  EXPECT_EQ(Take(member, "Skyshard_Daily_3"), EC::MissionUnfinished);
  EXPECT_EQ(
      member.Ask<BatchTakeMissionAwardRspMsg>(BatchTakeMissionAwardReqMsg{MissionType::SkyshardVipDaily}).ErrorCode,
      EC::FinishedMissionNotFound);
  // The hall's own mission asks for no membership and is still paid. As both claims above were
  // refused, the 300 coins found below come from this one alone.
  EXPECT_EQ(Take(member, "TavixHall_Daily_Login"), EC::Success);

  support::ProtocolClient again(server);
  EXPECT_EQ(EnterThroughTheHall(again, "hall-3")->Coin(), coins + 300);
}

}  // namespace
}  // namespace server
