/*
 * Plays the parts of the game that need other people: custom rooms, friends, contests, and races
 * in which somebody goes idle. The player under test works through the interface, while the others
 * are protocol clients that talk to the same server in messages, so each step is made on one side
 * and then awaited on the other. RoomJourney covers rooms, friends and contest registration,
 * ContestJourney a contest played to its prize, and RoomRaceJourney races in a friend's room. The
 * helpers build on one another: people must be friends before they are invited, and ready before
 * the host can start.
 */
#include <gmock/gmock.h>

#include "appcore/fight/FightManager.h"
#include "appcore/managers/play/ContestManager.h"
#include "appcore/managers/play/RoomManager.h"
#include "appcore/managers/social/BlockManager.h"
#include "client/fight/settlement/SettlementTexts.h"
#include "client/fight/settlement/views/ResultRoads.h"
#include "client/screens/contest/ContestTexts.h"
#include "client/screens/friend/FriendTexts.h"
#include "client/screens/room/RoomTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "journeys/support/FightJourney.h"
#include "models/account/PlayerStanding.h"
#include "models/fight/FightStateId.h"
#include "models/general/EC.h"
#include "models/progression/Mission.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/room/RoomMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "support/network/ProtocolClient.h"
#include "views/Contest.h"
#include "views/Fight.h"
#include "views/Friend.h"
#include "views/Lobby.h"
#include "views/Room.h"
#include "views/Settlement.h"

namespace client {
namespace {

// Keeps the order of the seats, so comparing two of these lists checks who sits where and not only
// who is present.
std::vector<int32_t> SeatsOf(const Room& room) {
  std::vector<int32_t> userIds;
  for (const auto& seat : room.Seats()) userIds.push_back(seat->UserId);
  return userIds;
}

struct RoomJourney : support::Journey {
  // The two short times keep robots and contest entrants from holding up the tests. The mission is
  // recorded as taken so that contests are open from the start, and the long ready time keeps a
  // contest from beginning while its registration is being tested.
  RoomJourney()
      : Journey({{"Server/SocialTuning.json", R"({"RobotAnswerDelay": 1, "ContestJoinInterval": 1})"},
                 {"MissionDefines.json", R"({"Unlock_Contests": {"State": "Taken", "Progress": 3}})"},
                 {"Misc.json", R"({"ContestReadyTime": 3600})"}}) {}

  // Looks the room up at each call, because the manager's room changes as messages come in and is
  // empty once the player has left. Call it only while in a room.
  static const Room& MyRoom() { return *RoomManager::Instance().Room; }

  // Juniper asks, and the player follows the dot to accept.
  void Befriend(support::ProtocolClient& juniper) {
    // Juniper enters here, so a test that calls this must not enter her beforehand.
    juniper.EnterAs("Juniper");
    juniper.Ask<AddFriendRspMsg>(AddFriendReqMsg{Me().UserId()});
    AwaitNode("UILobbyView/friendBtnHint");
    Open("UILobbyView/friends", views::UIFriendView);
    AwaitText("Juniper", "UIFriendView/requestPage");
    Photograph("UIFriendView-requests");
    Click("UIFriendView/m_btnAccept");
    AwaitText(Language::GetText("NoFriendReq"));
    // With the last request answered, the dot that led here must be gone as well.
    EXPECT_FALSE(driver->Find("UILobbyView/friendBtnHint"));
    Shut(views::UIFriendView);
  }

  // Starts from the lobby; each button is found in the view that the step before it opened.
  void OpenCustomRoom() {
    Open("UILobbyView/moreModes", views::UIChooseFightModeView);
    Open("UIChooseFightModeView/room", views::UIChooseFunModeView);
    Open("UIChooseFunModeView/props", views::UIRoomView);
  }

  void BringIn(support::ProtocolClient& juniper) {
    Open("UIRoomView/m_btnInvite", views::UIFriendView);
    Click("UIFriendView/m_btnInvite");
    // The room's id is known to her only from this message, so it has to be read before she can
    // ask to join.
    const auto invitation = juniper.Await<NotifyInvitedByRoomMsg>().Info;
    // The row says so, and asks no more, until he comes in.
    Await([this] { return !driver->Get<Button>("UIFriendView/m_btnInvite").IsInteractable(); }, "the row marked");
    EXPECT_EQ(driver->Get("UIFriendView/m_btnInvite").Get("text").AsText(), Language::GetText("RoomInvited"));
    AwaitToast(Language::HasInvitedJoinRoom());
    Photograph("UIFriendView-invited");
    // She joins only now, after the marked row has been checked, because the row stays marked only
    // until she comes in.
    const auto joined = juniper.Ask<JoinRoomRspMsg>(JoinRoomReqMsg{invitation->RoomId, -1, -1});
    AwaitText("Juniper", views::UIRoomView);
    // The room in the server's reply to her and the client's own copy must agree seat by seat.
    EXPECT_EQ(SeatsOf(*joined.Room), SeatsOf(MyRoom()));
    Shut(views::UIFriendView);
  }
};

TEST_F(RoomJourney, AHostInvitesRebuildsKicksAndStarts) {
  Play();
  support::ProtocolClient juniper(server);
  Befriend(juniper);
  OpenCustomRoom();
  BringIn(juniper);
  Photograph(views::UIRoomView);

  Click("UIRoomView/1V1");
  // Changing the mode asks for confirmation, and refusing must move the toggle back to the mode
  // the room still has.
  Answer("m_cancel");
  EXPECT_TRUE(driver->Get<Toggle>("UIRoomView/Solo").IsOn());
  Click("UIRoomView/2V2");
  Answer();
  const auto rebuilt = juniper.Await<NotifyRebuildRoomMsg>().Room;
  EXPECT_EQ(rebuilt->MapName, "Map_Room_2V2_Props");  // so the cancelled change sent nothing
  AwaitText("2 vs 2", "UIRoomView/m_labTitle");
  EXPECT_EQ(SeatsOf(*rebuilt), SeatsOf(MyRoom()));
  Photograph("UIRoomView-2V2");

  Click("UIRoomView/m_btnKick");
  EXPECT_TRUE(juniper.Await<NotifyLeaveRoomMsg>().Kickedout);
  // A kicked friend needs a new invitation. This passes only if the row can be clicked again, so
  // it also shows that the earlier mark did not stay.
  BringIn(juniper);
  juniper.Ask<MakeRoomMemberReadyRspMsg>(MakeRoomMemberReadyReqMsg{});
  // Her request being answered does not mean that the client has heard of it, so the test waits
  // for the client's own copy of the room before it clicks start.
  Await([] { return MyRoom().IsReady(); }, "everyone to be ready");
  // Both sit on one side, and no robot was asked in: there is nobody to play against.
  Click("UIRoomView/m_labStart");
  AwaitToast(EC::ToString(EC::NotFoundTeam));
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UILinePVPFightView));

  Click("UIRoomView/1V1");
  Answer();
  EXPECT_EQ(juniper.Await<NotifyRebuildRoomMsg>().Room->MapName, "Map_Room_1V1_Props");
  juniper.Ask<MakeRoomMemberReadyRspMsg>(MakeRoomMemberReadyReqMsg{});
  Await([] { return MyRoom().IsReady(); }, "everyone to be ready");
  Click("UIRoomView/m_labStart");
  EXPECT_EQ(juniper.Await<NotifyStartFightMsg>().MapName, "Map_Room_1V1_Props");
  AwaitView(views::UILinePVPFightView);
  EXPECT_EQ(FightManager::Instance().Controller()->Contexts().size(), 2u);  // the two friends, and no robot
}

TEST_F(RoomJourney, AGuestGetsReadyIsKickedComesBackAndInheritsTheRoom) {
  Play();
  support::ProtocolClient juniper(server);
  Befriend(juniper);
  juniper.Ask<AddRoomRspMsg>(
      AddRoomReqMsg{"1V1", "Map_Room_1V1", New<RoomOption>(RoomOption{PropsModeOption::NotHave})});
  // Used for the first visit and again after the kick, so both go through the same invitation and
  // its confirmation.
  const auto join = [&] {
    juniper.Ask<InviteRoomRspMsg>(InviteRoomReqMsg{Me().UserId(), -1, -1});
    Answer();
    AwaitView(views::UIRoomView);
  };
  join();
  Click("UIRoomView/m_labStart");
  // The button that starts the fight for a host makes a guest ready, and then offers to take that
  // back.
  AwaitText(Language::Cancel(), "UIRoomView/m_labStart");
  Photograph("UIRoomView-guest");

  // Emptied just before the kick, so that the exact list below holds only what the kick and the
  // second visit brought.
  toasts.clear();
  juniper.Ask<KickoutRoomMemberRspMsg>(KickoutRoomMemberReqMsg{Me().UserId()});
  AwaitClosed(views::UIRoomView);
  join();
  EXPECT_THAT(toasts, testing::ElementsAre(Language::BeTickOut()));  // and no refused request to leave

  juniper.Ask<LeaveRoomRspMsg>(LeaveRoomReqMsg{});
  // With the host gone the room passes to the player, which shows in the same button now offering
  // to start.
  AwaitText(Language::Start(), "UIRoomView/m_labStart");
  Open("UIRoomView/m_btnMap", views::UISelectMapGridView);
  driver->Get<Dropdown>("UISelectMapGridView/m_ddMaps").SetValue(2);
  Await([] { return MyRoom().LineGridFile == "Board_Heart"; }, "the chosen board");
  Photograph(views::UISelectMapGridView);

  // Messages may arrive until the connection is closed, so the unread ones are dropped only after
  // the disconnection is confirmed.
  juniper.Disconnect();
  juniper.AwaitDisconnection();
  juniper.ForgetUnread();  // or her messages would count as the client's leak
  Exit();
  Launch();
  // The relaunched client opens no room itself: it must be brought back to the one it was in, with
  // the board it had chosen.
  AwaitView(views::UIRoomView);
  EXPECT_EQ(MyRoom().LineGridFile, "Board_Heart");
  Shut(views::UIRoomView);
  Await([] { return !RoomManager::Instance().Room; }, "leaving the room");
}

TEST_F(RoomJourney, FriendsAreFoundAndRobotsReturnAGift) {
  Play();
  support::ProtocolClient juniper(server);
  juniper.EnterAs("Juniper");
  Open("UILobbyView/friends", views::UIFriendView);
  Click("UIFriendView/find");
  // Part of the name in small letters is enough to find her.
  Type("UIFriendView/_searchCondition", "junip");
  Click("UIFriendView/search");
  AwaitText("Juniper", views::UIFriendView);
  Click("UIFriendView/_btnSend");
  AwaitText(Language::RequestSent(), "UIFriendView/_btnSend");
  Photograph("UIFriendView-search");
  // The row follows what Juniper makes of the request.
  juniper.Ask<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{Me().UserId()});
  AwaitText(Language::FriendAlready(), "UIFriendView/_btnSend");
  juniper.Ask<RemoveFriendRspMsg>(RemoveFriendReqMsg{Me().UserId()});
  AwaitText(Language::AddFriend(), "UIFriendView/_btnSend");

  Click("UIFriendView/suggested");
  AwaitNode("UIFriendView/recommendPage/_btnSend");
  Photograph("UIFriendView-suggested");
  Click("UIFriendView/addAll");
  Click("UIFriendView/m_togFriend");
  // Only the start is matched, so the number of friends is fixed at five and the limit after the
  // slash is left open.
  AwaitText("5/", "UIFriendView/m_labFriendCount");
  // Read before the gift is sent, so that the one sent back shows as exactly one more: 20 becomes
  // 21.
  const int32_t power = Me().Power();
  Click("UIFriendView/m_btnPower");
  AwaitToast(Language::GivePowerSucess(1));
  AwaitText(Language::GetText("FriendCollectPower"), views::UIFriendView);
  Photograph(views::UIFriendView);
  driver->ClickText(Language::GetText("FriendCollectPower"), views::UIFriendView);
  Await([&] { return Me().Power() == power + 1; }, "the gift");

  Click("UIFriendView/blocked");
  AwaitText(Language::GetText("FriendNoBlocks"), "UIFriendView/blockPage");
  // Players are blocked from their profiles, which have no screen here.
  BlockManager& blocks = BlockManager::Instance();
  Request(WhicheverScreen(), blocks.OnAddBlock, blocks.AddBlock(juniper.UserId()), [] {});
  AwaitText("Juniper", "UIFriendView/blockPage");
  driver->Advance(5);  // for the toasts to go
  Photograph("UIFriendView-blocked");
}

TEST_F(RoomJourney, AContestIsEnteredAndGivenUpForItsFee) {
  Play();
  // The fee is followed as a difference: with 1000 coins, 800 remain after registering and 1000
  // are back after giving up.
  const int32_t coins = Me().Coin();
  Open("UILobbyView/moreModes", views::UIChooseFightModeView);
  Open("UIChooseFightModeView/contest", views::UIContestListView);
  AwaitText("Clover Cup");
  Photograph(views::UIContestListView);
  // The first entry spells out the pair's type, and the second, a bare list, is converted to it.
  for (const auto& [button, view] :
       {std::pair{"help", views::UIContestHelpView}, {"info", views::UIContestDetailHelpView}}) {
    Open(std::string("UIContestListView/") + button, view);
    Photograph(view);
    Shut(view);
  }

  Open("UIContestListView/go", views::UIContestRegistView);
  Click("UIContestRegistView/m_labBtn");
  Answer();
  AwaitNode("UIContestRegistView/m_pnlCountDown");
  AwaitText(Language::ContestCountHint(12, 0));
  EXPECT_EQ(Me().Coin(), coins - 200);
  Photograph(views::UIContestRegistView);

  Click("UIContestRegistView/close");
  Answer();
  Await([] { return !ContestManager::Instance().RegisteredContest(); }, "the registration to end");
  EXPECT_EQ(Me().Coin(), coins);
}

struct ContestJourney : support::FightJourney {
  static std::map<std::string, std::string> Overrides() {
    auto overrides = support::BriskFights();
    // The opposite of the room tests: here the contest must begin at once and its second round
    // follow shortly.
    support::Patch(overrides, "Misc.json", R"({"ContestReadyTime": 0, "NextRoundContestDelayTime": 1})");
    support::Patch(overrides, "Server/SocialTuning.json", R"({"ContestJoinInterval": 1, "ContestHintDuration": 1})");
    return overrides;
  }

  ContestJourney() : FightJourney(Overrides()) {}
};

TEST_F(ContestJourney, AContestLeadsThroughItsRoundsToThePrize) {
  Play();
  const int32_t coins = Me().Coin();
  ContestManager& contests = ContestManager::Instance();
  // Registers through the manager, since the way through the views has a test of its own.
  contests.RegisterContest("Contest_Clover");
  for (const int32_t round : {1, 2}) {
    Await([&] { return contests.RoundNumber == round; }, "the round");
    // The second round's battle is looked for only after the first round's result has gone. In the
    // first round there is no result to close.
    AwaitClosed(views::ContestFightResultView);
    AwaitBattle(views::LineContestFightView);
    Photograph(views::LineContestFightView);
    ClearBoard();
    AwaitView(views::ContestFightResultView);
    Photograph(views::ContestFightResultView);
  }
  Await([&] { return contests.IsOver; }, "the verdict");
  AwaitView(views::ContestObsoletedView);
  AwaitText(Language::ContestChampionText(), views::ContestObsoletedView);
  EXPECT_TRUE(driver->Shows("You win 1500 Coins.", views::ContestObsoletedView));
  // The fee and the prize both count: 1000 coins become 1000 - 200 + 1500 = 2300.
  EXPECT_EQ(Me().Coin(), coins - 200 + 1500);
}

// A custom race with a friend who never moves: the server puts the friend out, which ends it, and the player who
// cleared the board keeps their finish and their time on the table and on their own result.
struct RoomRaceJourney : support::FightJourney {
  static std::map<std::string, std::string> Overrides() {
    auto overrides = support::BriskFights();
    // Long enough for a slow machine to clear a board before the idler goes out.
    support::Patch(overrides, "ChessboardDefines.json", R"({"Rules_Beginner": {"AFKTimeOut": 16}})");
    return overrides;
  }

  RoomRaceJourney() : FightJourney(Overrides()) {}

  // Juniper's room, which the player joins as her friend, as do the others, up to the battle.
  void RaceWith(support::FightFollower& juniper, const std::vector<support::FightFollower*>& others = {}) {
    // The others befriend Juniper and not the player, because she is the host who invites them.
    for (support::FightFollower* other : others) {
      juniper.Ask<AddFriendRspMsg>(AddFriendReqMsg{other->UserId()});
      other->Ask<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{juniper.UserId()});
    }
    juniper.Ask<AddFriendRspMsg>(AddFriendReqMsg{Me().UserId()});
    AwaitNode("UILobbyView/friendBtnHint");
    Open("UILobbyView/friends", views::UIFriendView);
    Click("UIFriendView/m_btnAccept");
    AwaitText(Language::GetText("NoFriendReq"));
    Shut(views::UIFriendView);
    const auto room = juniper.Ask<AddRoomRspMsg>(
        AddRoomReqMsg{"Solo", "Map_Room_Solo", New<RoomOption>(RoomOption{PropsModeOption::NotHave})});
    juniper.Ask<InviteRoomRspMsg>(InviteRoomReqMsg{Me().UserId(), -1, -1});
    Answer();
    AwaitView(views::UIRoomView);
    // Makes the player ready. The label changing to Cancel confirms it before the host goes on.
    Click("UIRoomView/m_labStart");
    AwaitText(Language::Cancel(), "UIRoomView/m_labStart");
    for (support::FightFollower* other : others) {
      juniper.Ask<InviteRoomRspMsg>(InviteRoomReqMsg{other->UserId(), -1, -1});
      // A refusal ends only this helper, so the test that called it would still carry on to its
      // next step.
      ASSERT_EQ(other->Ask<JoinRoomRspMsg>(JoinRoomReqMsg{room.Room->Id, -1, -1}).ErrorCode, EC::Success);
      other->Ask<MakeRoomMemberReadyRspMsg>(MakeRoomMemberReadyReqMsg{});
    }
    // Sent without waiting for an answer; the start shows in the battle that each participant then
    // enters.
    juniper.Send(StartRoomFightReqMsg{});
    juniper.StartBattle();
    for (support::FightFollower* other : others) other->StartBattle();
    AwaitBattle();
  }

  // Reads the label on the personal result, so that view has to be open.
  std::string OwnResult() const { return driver->Get<Label>("UIFunModePersonalFightResultView/_eraseCount").Text(); }
};

TEST_F(RoomRaceJourney, AnIdlerPutOutLeavesTheEarlyFinisherTheirTime) {
  Play();
  support::FightFollower juniper(server, "Juniper");
  RaceWith(juniper);
  // Measured on the steady clock, so at least three real seconds of the race have passed before
  // the board is cleared.
  const auto later = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  Await([&] { return std::chrono::steady_clock::now() >= later; }, "a few seconds of the race");
  ClearBoard();
  AwaitView(views::UIFunModePersonalFightResultView);
  // Kept from before the friend is put out, so that the last settlement can be shown to leave the
  // player's time unchanged, on the table and on this card.
  const std::string finish = OwnResult();
  Click("allPlayers");
  AwaitView(views::UISoloModeFightResultView);
  Await([] { return TraditionalPVPFightResultShow::Instance().FightResult->BattleEnded; }, "the last settlement");
  Photograph("UISoloModeFightResultView-idler");
  EXPECT_TRUE(driver->Shows(finish, views::UISoloModeFightResultView)) << finish;
  EXPECT_TRUE(driver->Shows(Language::Escaped(), views::UISoloModeFightResultView));
  EXPECT_FALSE(driver->Shows(Language::Uncompleted(), views::UISoloModeFightResultView));
  Shut(views::UISoloModeFightResultView);
  EXPECT_EQ(OwnResult(), finish);
}

// The other way round: the player sits idle while Juniper clears her board.
TEST_F(RoomRaceJourney, AnIdlerPutOutShowsNoTimeOfTheirOwn) {
  Play();
  support::FightFollower juniper(server, "Juniper");
  RaceWith(juniper);
  // She may clear her board only once the battle runs for her, so she is first brought to that
  // state.
  juniper.UntilState(PVPFightStateId::RelaxedBattlingState);
  juniper.ClearBoard();
  AwaitView(views::UIFunModePersonalFightResultView);
  const std::string own = OwnResult();
  Click("allPlayers");
  AwaitView(views::UISoloModeFightResultView);
  Photograph("UISoloModeFightResultView-putout");
  // Out of the fight: no time of a finish but that he left, on his card as on his row, no "Playing" on the own row, and
  // nothing left to watch.
  EXPECT_EQ(own, Language::Escaped());
  EXPECT_TRUE(driver->Shows(Language::Escaped(), views::UISoloModeFightResultView));
  EXPECT_FALSE(driver->Shows(Language::Battling(), views::UISoloModeFightResultView));
  // A player who was put out has left the fight, so the table must not offer to watch the rest of
  // it.
  EXPECT_FALSE(driver->Find("UISoloModeFightResultView/spectateBtn"));
}

// Put out while two others race on, the player still sees on his table each who finishes after him, and then the end.
TEST_F(RoomRaceJourney, AnIdlerPutOutSeesTheWinnerFinishOnHisTable) {
  Play();
  support::FightFollower juniper(server, "Juniper"), kit(server, "Kit");
  RaceWith(juniper, {&kit});
  const auto later = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  Await([&] { return std::chrono::steady_clock::now() >= later; }, "a few seconds of the race");
  // Juniper and Kit each make a move after three seconds while the player makes none, so the
  // player's idle time runs out first and the two are still racing when he goes.
  for (support::FightFollower* other : {&juniper, &kit}) ASSERT_EQ(other->Link(*other->FindMove()), EC::Success);
  // The last settlement that the client has heard may be of an earlier race.
  const auto latest = [] { return TraditionalPVPFightResultShow::Instance().FightResult; };
  const PvpResult before = latest();
  // Two conditions are needed: a result other than the remembered one shows that it belongs to
  // this race, and its target shows that it concerns the player.
  Await([&] { return latest() != before && latest()->TargetUserId == Me().UserId(); }, "the player put out");
  // Another move keeps Kit from going idle in turn while Juniper clears her board.
  ASSERT_EQ(kit.Link(*kit.FindMove()), EC::Success);
  juniper.ClearBoard();
  AwaitView(views::UIFunModePersonalFightResultView);
  Click("allPlayers");
  AwaitView(views::UISoloModeFightResultView);
  // The table may already be open with the player's own settlement, so the test waits until the
  // latest one is about Juniper before it looks for her time.
  Await([&] { return latest()->TargetUserId == juniper.UserId(); }, "Juniper's finish");
  Photograph("UISoloModeFightResultView-idlerSeesTheWinner");
  const auto& lines = latest()->Results;
  // Looks the line up by user id, because its place in the list is not fixed. The wait above makes
  // sure that the settlement is hers.
  const auto& winner = *std::ranges::find(lines, juniper.UserId(), &TraditionalPvpPlayerFightResult::GetUserId);
  EXPECT_TRUE(driver->Shows(SpentTimeText(winner->SpentTime), views::UISoloModeFightResultView));
  EXPECT_TRUE(driver->Shows(Language::Battling(), views::UISoloModeFightResultView)) << "Kit plays on";
  EXPECT_FALSE(driver->Find("UISoloModeFightResultView/spectateBtn")) << "the player has left, whoever finished";

  kit.ClearBoard();
  // Kit was the last one racing, so this finish ends the battle: no line may still say that
  // somebody plays, while the player's own stays as left.
  Await([&] { return latest()->BattleEnded; }, "the end of the race");
  EXPECT_FALSE(driver->Shows(Language::Battling(), views::UISoloModeFightResultView));
  EXPECT_TRUE(driver->Shows(Language::Escaped(), views::UISoloModeFightResultView));
}

// The player's first race unlocks a feature. Its news waits while he is back in the room, where the host waits for
// his Ready, and comes once he has left for the lobby.
TEST_F(RoomRaceJourney, TheNewsOfAnUnlockWaitsForTheLobby) {
  Play();
  support::FightFollower juniper(server, "Juniper");
  RaceWith(juniper);
  ClearBoard();
  AwaitView(views::UIFunModePersonalFightResultView);
  Click("UIFunModePersonalFightResultView/room");
  AwaitClosed(views::UIFunModePersonalFightResultView);
  // The unlock must have reached the client first; until then, the absence of its news would prove
  // nothing.
  Await([] { return Me().MissionRecords.Find("Unlock_Growth")->State() == MissionState::Finished; }, "the unlock");
  // Leaves time for the news to appear too early, so that the check below does not pass merely by
  // being quick.
  driver->Advance(3);
  for (const ViewName& news : {views::UISubsystemUnlockProgressView, views::UISubsystemUnlockHintView})
    EXPECT_FALSE(UIViewManager::ViewIsShow(news)) << news.Text();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIRoomView));
  // Leaving the room is the only thing that changes here, so the hint that follows must have been
  // held back by it.
  Shut(views::UIRoomView);
  AwaitView(views::UISubsystemUnlockHintView);  // told once, as reached
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UISubsystemUnlockProgressView));
}

}  // namespace
}  // namespace client
