// The real controllers, without any view, against the real server.

#include <gmock/gmock.h>

#include "appcore/account/AuthController.h"
#include "appcore/account/PlayerManager.h"
#include "appcore/fight/FightManager.h"
#include "appcore/fight/modes/LastStandFightController.h"
#include "appcore/fight/modes/PVEFightController.h"
#include "appcore/fight/replay/FightReplayController.h"
#include "appcore/live/LiveController.h"
#include "appcore/sync/ClientSyncManager.h"
#include "models/player/Player.h"
#include "network/service/NetMessageManager.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "serialisation/room/ContestMessages.h"
#include "serialisation/room/MatchMessages.h"
#include "serialisation/room/RoomMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "support/common/LogCapture.h"
#include "support/common/RunUntil.h"
#include "support/common/SteppedTime.h"
#include "support/models/ShippedTables.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"
#include "support/network/TableOverrides.h"

namespace appcore {
namespace {

using Overrides = std::map<std::string, std::string>;
using Pictures = std::map<int32_t, std::string>;  // by union

// All that the server tells of a board's pieces, position by position.
std::string Describe(const LineGrid& board) {
  // Empty cells are left out, and the ids are part of the text, so two boards match only if the
  // same pieces stand in the same places. A piece with id 7 in row 0, column 2 begins with
  // "0,2=7:".
  std::string text;
  for (const LinePoint point : board.PointsWhere([](const LineCell& cell) { return !cell.IsEmpty(); })) {
    const LineCell& cell = board.CellAt(point);
    text += Format("{0},{1}={2}:{3}/{4}/{5}/{6} ", point.Row, point.Col, cell.Id(), cell.DefineName(),
                   cell.CardDefineName(), cell.HP(), static_cast<int32_t>(cell.State()));
  }
  return text;
}

// Keeping one text per union lets a failed comparison show whose board differs.
Pictures Describe(const std::map<int32_t, Shared<LineGrid>>& boards) {
  Pictures pictures;
  for (const auto& [side, board] : boards) pictures[side] = Describe(*board);
  return pictures;
}

// Ann plays through the client's managers. Ben sits in the same fight without playing, and fetches the server's own
// boards whenever hers are to be checked.
class LiveFight : public testing::Test, public Object {
 protected:
  // The managers are singletons and outlive the fixture, so whatever a test started, registered or
  // configured in them is undone here. The log is checked last, so that errors and warnings from
  // the shutdown count as well. The server and Ben are members, and so still exist while the
  // connection closes.
  ~LiveFight() override {
    replays.Stop();
    fights.Stop();
    PlayerManager::Instance().Stop();
    sync.Stop();
    service.Stop();
    // An exception that escaped a destructor would end the whole test process, so the wait runs
    // inside TryAndLog.
    TryAndLog([this] { support::RunUntil([this] { return !service.Service(); }, "the disconnection"); });
    NetMessageManager::Instance().Stop();
    MessageLooper::Instance().Clear();
    LiveController::Instance().ClientConfig = {};
    AuthController::Instance().Token.clear();
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());  // such as a sync id that was left
  }

  // Waits are short, and the robots never move. The overrides patch those tables.
  void Launch(const std::string& board, const Overrides& overrides = {}) {
    // Ben joins a match before the robots fill it. A race that plays on past Ann's finish ends soon after it.
    Overrides patched = support::BriskFights(
        board, 3'600'000,
        R"({"RobotJoinInterval": 250, "StalemateDelay": 50, "MinSpawnInterval": 1, "SeriousDuration": 300})");
    support::Patch(patched, "Misc.json", R"({"ContestReadyTime": 0})");
    // The caller's patches come after the common ones, and all of them before the server is built,
    // because it receives the finished tables in its constructor.
    for (const auto& [table, patch] : overrides) support::Patch(patched, table, patch);
    server.emplace(patched);
    ben.emplace(*server);
    ben->EnterAs("Ben");
    // Ann first enters through a passing client, which is gone at the end of this statement.
    // Enter() later signs in to the same account with a plain login request.
    support::ProtocolClient(*server).EnterAs("Ann");

    ClientConfig& config = LiveController::Instance().ClientConfig;
    config.EnabledAdvancePresent = true;
    // The address is joined and not formatted, so {0} stays in it for the fight id.
    config.ReplayDataUrl = server->Url("https") + "/replay?id={0}";
    NetMessageManager::Instance().Start();
    service.Start();
    sync.Start();
    fights.Start();
    replays.Start();
    // Registered before Enter() connects, so no settlement can arrive unheard.
    fights.OnNotifyPVPFightSettleMsg.Add(this,
                                         [this](const Shared<TraditionalPvpFightResult>& got) { settlement = got; });
    Enter();
  }

  // Sends a request and runs the loop until the first message of the Response type arrives. The
  // handler is in place before the request leaves. The error code is not looked at here; a caller
  // that depends on it must check it.
  template <class Response, class Request>
  Response Ask(const Request& request) {
    Object asker;
    std::optional<Response> response;
    service.RegisterHandler<Response>(&asker, [&](const Response& answer) { response = answer; });
    service.Send(request);
    support::RunUntil([&] { return response.has_value(); }, "an answer");
    return *response;
  }

  // Serves both the first entry and a return after a lost connection, so it starts no managers and
  // expects them to be running. Each step waits for the one before: connection, login, then the
  // player.
  void Enter() {
    service.Connect(server->Url("tcp"));
    support::RunUntil([&] { return service.Connected(); }, "the connection");
    AuthController::Instance().Token =
        Ask<LoginRspMsg>(LoginReqMsg{.Account = "test-Ann", .Password = "secret-Ann"}).Token;
    PlayerManager::Instance().SetMyPlayer(Ask<EnterGameRspMsg>(EnterGameReqMsg{"Game1"}).Player);
  }

  void Match(const std::string& map) {
    // Counted before the fight exists, because QuitCleanly() expects the pool to come back to
    // exactly this number.
    rentedOutside = ObjectPool::Instance().UsedCount();
    ASSERT_EQ(Ask<StartFightQuickMatchRspMsg>(StartFightQuickMatchReqMsg{map}).ErrorCode, 0);
    ben->Send(StartFightQuickMatchReqMsg{map});
    JoinWithBen();
  }

  void JoinWithBen() {
    ben->Await<NotifyStartFightMsg>();
    // Ben's reports must go out before Join(), which blocks this thread until the battle begins
    // and leaves no chance to send them in the meantime.
    ben->Send(ReportReadyMsg{});
    ben->Send(ReportStandbyMsg{});
    Join();
  }

  // What a fight's screen does as it opens.
  void Join() {
    Open();
    // Later states count too, since the fight may pass through the first battling state between
    // two looks.
    support::RunUntil([&] { return controller->StateId() >= PVPFightStateId::RelaxedBattlingState; }, "the battle");
  }

  void Open() {
    support::RunUntil([&] { return !!fights.Controller(); }, "the fight");
    // The fixture shares ownership, so a test can still read the controller after the manager has
    // let go of it. On a return this replaces the old controller, and references taken from that
    // one no longer follow the fight.
    controller = fights.Controller();
    controller->ReportReady();
    // The standby report waits for the snapshot; until it has come there are no boards to play on.
    support::RunUntil([&] { return controller->FightDataIsInited(); }, "the snapshot");
    controller->ReportStandby();
  }

  // The boards that the server hands to a returning player are those that she had.
  void ExpectToRejoinTheSameBoards() {
    // Taken before the disconnection, because the manager drops its controller then and the return
    // builds another.
    const Pictures before = Describe(controller->LineGrids());
    service.Disconnect();
    support::RunUntil([&] { return !fights.Controller(); }, "the disconnection");
    Enter();
    fights.ReturnFight();
    Open();
    EXPECT_EQ(Describe(controller->LineGrids()), before);
  }

  template <class Restore>
  Pictures ServersBoardsFrom() {
    ben->Ask<ReturnFightRspMsg>(ReturnFightReqMsg{});
    // Messages pile up for Ben while Ann plays. Dropping them leaves the fresh restore message,
    // with the server's current boards, as the next thing to read.
    ben->ForgetUnread();
    return Describe(ben->Ask<Restore>(ReportReadyMsg{}).Data->LineGrids);
  }

  // The answer to a request comes after all that the server has sent before.
  void CatchUp() {
    Object listener;
    bool answered = false;
    controller->OnChangeSubfieldIndex.Add(&listener, [&] { answered = true; });
    controller->ChangeSubfieldIndex(0);
    support::RunUntil([&] { return answered; }, "the server");
  }

  // A river may flow between the two looks, so a difference counts only when it lasts.
  void ExpectInStep() {
    // The restore message depends on the mode, so the type of the current controller decides which
    // one Ben waits for.
    const auto serversBoards = [&] {
      return controller.As<LastStandFightController>() ? ServersBoardsFrom<LastStandModeRestoreSyncDataMsg>()
                                                       : ServersBoardsFrom<PVPRestoreSyncDataMsg>();
    };
    Pictures expected;
    // Each look fetches the server's boards, lets Ann's client catch up and compares again. If a
    // river flows after the fetch, the first comparison fails and the second look fetches the
    // moved board. After 20 looks the check below reports the last difference.
    for (int look = 0; look < 20 && expected != Describe(controller->LineGrids()); ++look) {
      expected = serversBoards();
      CatchUp();
    }
    EXPECT_EQ(Describe(controller->LineGrids()), expected);
    // Links are predicted on the front buffer, so it has to agree with the confirmed board once
    // the answers are in.
    EXPECT_EQ(Describe(*controller->MyLineGridFrontBuff()), Describe(*controller->MyLineGrid()));
  }

  // Returns the server's code.
  int32_t Link(const LineCellPair& pair) {
    Object listener;
    std::optional<int32_t> code;
    controller->ConnectLineCell(*pair.StartCell, *pair.EndCell);
    // The listener is added after the call, so anything the call itself raises on this event is
    // not mistaken for the answer that arrives while the loop runs.
    controller->OnConnectLineCell.Add(&listener, [&](int32_t answer) { code = answer; });
    support::RunUntil([&] { return code.has_value(); }, "a link's answer");
    return *code;
  }

  // Returns false once the board is cleared, which the server does by itself with pieces that are walled in.
  bool AwaitMove() {
    const auto isCleared = [&] { return controller->MyContext()->CompletedBattle(); };
    // A stalemate is only waited out, since the server ends it by changing the board. The cleared
    // board is tested as well, or the wait after the last pair would have nothing to end it.
    support::RunUntil([&] { return isCleared() || !controller->MyLineGridFrontBuff()->IsStalemate(); }, "a move");
    return !isCleared();
  }

  LineCellPair NextPair() {
    LineGrid::PairList pairs;
    // On a cleared board the list stays empty and at(0) fails, so callers ask for a pair only
    // while a move remains.
    if (AwaitMove()) controller->MyLineGridFrontBuff()->DetectConnectCellPair(1, &pairs);
    return pairs.at(0);
  }

  // At a piece, or at Ben, if it needs a target.
  int32_t Fire(const Shared<BasePropsSkill>& skill) {
    // The interfaces are tried in this order, and the first that fits decides. The piece aimed at
    // is one end of a pair that can be linked, so a skill that needs a partner for its target
    // finds one.
    if (const auto aimed = skill.As<ISkillFireToCell>()) return aimed->Fire(NextPair().StartCell->Id());
    if (const auto attack = skill.As<ISkillFireToPlayer>()) return attack->Fire(ben->UserId());
    return skill.As<ISkillFire>()->Fire();
  }

  void ClearTheBoard() {
    for (int links = 0; AwaitMove(); ++links) {
      // Refused links do not end the loop, so this bound does if the board makes no progress.
      ASSERT_LT(links, 500);
      const LineCellPair pair = NextPair();
      // The boards are compared before links 0, 8, 16 and so on, as each comparison costs Ben a
      // full return to the fight.
      if (links % 8 == 0) ExpectInStep();
      Link(pair);  // the river or the tide may get in the way
    }
  }

  void AwaitSettlement() {
    support::RunUntil([&] { return controller->StateId() == PVPFightStateId::WaitFinalSettleState; }, "the settlement");
  }

  void PlayToTheEnd() {
    ClearTheBoard();
    AwaitSettlement();
  }

  void QuitCleanly() {
    controller->Quit();
    support::RunUntil([&] { return !fights.Controller(); }, "the quit notice");
    // The fixture still holds the controller here, so quitting itself must give the pooled objects
    // back, without waiting for the controller to be destroyed.
    EXPECT_EQ(ObjectPool::Instance().UsedCount(), rentedOutside);
    // A handler left behind would react to the next fight's links as well.
    EXPECT_FALSE(service.HasHandler(TableOf<NotifyConnectLineCellMsg>()));
  }

  // The boards as a replay leaves them.
  Pictures Replay(int64_t fightId) {
    Shared<FightReplayPlayer> player;
    replays.OnGetFightReplayDataRsp.Add(this, [&](int32_t, const Shared<FightReplayPlayer>& got) { player = got; });
    replays.GetFightReplayData(fightId);
    support::RunUntil([&] { return !!player; }, "the replay");

    std::map<int32_t, Shared<LineGrid>> boards;
    // Searches the boards of all unions, because a record names a piece by its id alone. An
    // unknown id gives null.
    const auto cell = [&](int64_t id) {
      for (const auto& [side, board] : boards) {
        if (board->GetCell(id)) return board->GetCell(id);
      }
      return Shared<LineCell>();
    };
    player->OnTick.Add(this, [&](const ReplayRecord& record) {
      using enum ReplayRecordType;
      const GridCellPosChangedRecord& move = record.GridCellPosChangedInfo;
      const Shared<LineCell>& born = record.GridCellReBornInfo.LineCell;
      // This record creates the board of its union; the other kinds change pieces that are already
      // there, so it has to come first.
      if (record.RecordType == InitChessboard) boards[record.Union] = record.LineGrid;
      if (record.RecordType == CellDestroyed)
        cell(record.GridCellDestroyedInfo.DestroyedCellId)->State.Set(LineCellState::Destroyed);
      // The reborn piece is copied onto the one with the same id, so the board keeps its own
      // object.
      if (record.RecordType == CellReborn) born->CopyPropertiesTo(*cell(born->Id()));
      if (record.RecordType != GridCellPosChanged) return;
      // A record carries either one exchange or a list of them. With an empty list the single
      // exchange is applied, and the batch call below has nothing to do.
      if (move.ExchangesInfo.empty()) boards[move.Union]->ExchangePosition(move.ExchangeInfo, false);
      boards[move.Union]->BatchExchangePosition(move.ExchangesInfo, false, false);
    });
    // The clock is stepped only from here on, as the download above runs against a real server
    // process.
    const support::SteppedTime time;
    // One tick releases at most one record, so the loop goes on until the player stops by itself
    // and not for a computed time.
    for (player->Play(); player->Status() == ReplayPlayerStatus::Playing;) time.Pass(FightReplayPlayer::TickInterval);
    return Describe(boards);
  }

  // Members are destroyed in reverse order, so the log capture, declared first, outlasts the
  // server and both clients.
  support::LogCapture log;
  support::ShippedTables tables;
  std::optional<support::ServerProcess> server;
  std::optional<support::ProtocolClient> ben;
  NetClientServiceManager& service = NetClientServiceManager::Instance();
  ClientSyncManager& sync = ClientSyncManager::Instance();
  FightManager& fights = FightManager::Instance();
  FightReplayController& replays = FightReplayController::Instance();
  Shared<BaseFightController> controller;
  Shared<TraditionalPvpFightResult> settlement;
  // Pool objects in use just before a fight. Match() sets it; a test that starts its fight in
  // another way must do so itself.
  size_t rentedOutside = 0;
};

struct ClassicCase {
  const char* Name;
  const char* Map;
  const char* Board;
};

struct LiveClassicFight : LiveFight, testing::WithParamInterface<ClassicCase> {};

// Ann clears her board while nobody else makes a move, so her union has to win and lead the
// ranking. The replay is then played from its records alone and must end on the same boards.
TEST_P(LiveClassicFight, StaysInStepToTheEndAndItsReplayEndsAlike) {
  Launch(GetParam().Board);
  Match(GetParam().Map);
  PlayToTheEnd();
  EXPECT_EQ(settlement->WinnerUnion, controller->MyContext()->Union());
  EXPECT_EQ(controller->FightTeamsesRanking().GetRanking().front()->Union(), settlement->WinnerUnion);
  // Written down before the fight is left, because quitting returns its pieces to the pool.
  const Pictures last = Describe(controller->LineGrids());
  QuitCleanly();
  EXPECT_EQ(Replay(settlement->FightId), last);
}

// The last argument turns each case's Name into the end of the test's name, so the names must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Modes, LiveClassicFight,
                         testing::Values(ClassicCase{"CasualInLayouts", "Map_Fun_Solo", "Board_Moon"},
                                         ClassicCase{"TeamsOnARiver", "Map_Fun_3V3_Props", "Board_River"},
                                         ClassicCase{"RankedUnderTheTide", "Map_Competition_Solo", "Board_Beach"},
                                         ClassicCase{"RankedTeamsInACastle", "Map_Competition_3V3", "Board_Castle"}),
                         [](const auto& run) { return run.param.Name; });

TEST_F(LiveFight, ARefusedLinkRollsBackAndALostConnectionRejoins) {
  Launch("Board_Picnic");
  Match("Map_Fun_Solo");
  EXPECT_EQ(Link(NextPair()), EC::Success);

  // A piece in the wrong dress is predicted here, and refused there.
  const LineCellPair pair = NextPair();
  // Looks for a piece that can be chosen but shows another card than the pair's first piece.
  const auto strangers = controller->MyLineGridFrontBuff()->CellsWhere([&](const LineCell& cell) {
    return cell.Choosable() && cell.CardDefineName() != pair.StartCell->CardDefineName();
  });
  LinkChecker::Corners path;
  // The path between the two must be open, so that the differing cards are the only reason left
  // for the server to refuse the link.
  const auto stranger = std::ranges::find_if(strangers, [&](const auto& cell) {
    return LinkChecker::TryLink(*controller->MyLineGrid(), pair.StartCell->LinePoint(), cell->LinePoint(), path);
  });
  ASSERT_NE(stranger, strangers.end());
  (*stranger)->CardDefineName.Set(pair.StartCell->CardDefineName());
  EXPECT_EQ(Link({pair.StartCell, *stranger}), EC::ChosenCellsNotIsPair);
  // The changed card must be gone from the front buffer too, as it is compared with the confirmed
  // board.
  ExpectInStep();

  ExpectToRejoinTheSameBoards();
  PlayToTheEnd();
  QuitCleanly();
}

TEST_F(LiveFight, EverySkillWorks) {
  Launch("Board_Maze", {{"ChessboardDefines.json", R"({"Rules_Hard": {"AdditionalSkills": [
      "WuDi_1", "LuoPan_1", "TongHua_1", "ZhaDan_1", "ZhiNanZhen_1", "ChongLie_1", "KongJianTunShi_1", "JingQueDaJi_1",
      "ChuiZi", "ShiZiPao", "ZhaYao", "MagicStick", "ZhangAi_1", "MengYan_1", "DongJie_1"]}})"}});
  Match("Map_Fun_Solo_Props");
  std::set<std::string> drawn;
  std::optional<int32_t> code;
  controller->OnFirePropsSkillRsp.Add(this, [&](const auto&, int32_t, int32_t answer) { code = answer; });

  // Walks over a copy, because firing a skill can remove it from the controller's map during the
  // loop.
  for (const auto& [id, skill] : std::map(controller->MyPropsSkills())) {
    SCOPED_TRACE(skill->Define()->Name);
    skill->OnFireEvent.Add(this, [&](BasePropsSkill& fired) { drawn.insert(fired.Define()->EntityType); });
    // Success here means only that the client found a target and sent its request. The server's
    // own code is awaited below and cleared for the next skill.
    ASSERT_EQ(Fire(skill), EC::Success);
    support::RunUntil([&] { return code.has_value(); }, "a skill's answer");
    EXPECT_EQ(std::exchange(code, {}), EC::Success);
    ExpectInStep();
  }
  // The set holds entity types, so 15 means that every skill in the list above raised its event,
  // and not that one raised it repeatedly.
  EXPECT_EQ(drawn.size(), 15U);
  PlayToTheEnd();
  QuitCleanly();
}

TEST_F(LiveFight, ALastStandStaysInStepUntilTheBoardsFill) {
  Launch("", {{"ChessboardDefines.json", R"({"Rules_LastStand": {"EnableLastStandModeSpawnerTime": 3000,
      "LastStandModeSpawner": [{"FightingPlayersMaxPercent": 1, "ReadyDuration": 50, "SpawnSpeed": 600, "SpawnTimes": 12}]}})"}});
  Match("Map_LastStand");
  // The reference stays valid after QuitCleanly(), because the fixture's own pointer keeps the
  // controller alive.
  auto& fight = *controller.As<LastStandFightController>();
  Shared<LastStandModeFightResult> result;
  fights.OnNotifyLastStandFightSettle.Add(this, [&](const Shared<LastStandModeFightResult>& got) { result = got; });
  int32_t attacks = 0;
  fight.OnNotifyLastStandLaunchAttack.Add(this, [&] { ++attacks; });

  fight.ChangedAttackMode(LastStandAttackMode::Bully);
  for (int links = 0; links < 8; ++links) Link(NextPair());
  ExpectInStep();
  EXPECT_GT(attacks, 0);
  EXPECT_EQ(fight.MyLastStandContext()->AttackMode(), LastStandAttackMode::Bully);
  EXPECT_EQ(fight.DangerDegreeList().back().FightContext, fight.MyContext());

  // Ann makes no more links, so the spawned pieces bring the end about.
  AwaitSettlement();
  const std::string last = Describe(*fight.MyLineGrid());
  QuitCleanly();
  // Only Ann's board is compared, looked up by her union among all the boards of the replay.
  EXPECT_EQ(Replay(result->FightId).at(fight.MyContext()->Union()), last);
}

TEST_F(LiveFight, ARoomsFightStaysInStep) {
  Launch("Board_Picnic");
  // The steps build on each other: friendship, room, invitation, joining and Ben's readiness all
  // have to be settled before the fight can start.
  Ask<AddFriendRspMsg>(AddFriendReqMsg{ben->UserId()});
  ben->Ask<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{PlayerManager::Instance().MyPlayer()->UserId()});
  const int64_t room = Ask<AddRoomRspMsg>(AddRoomReqMsg{"1V1", "Map_Room_1V1", New<RoomOption>()}).Room->Id;
  Ask<InviteRoomRspMsg>(InviteRoomReqMsg{ben->UserId(), -1, -1});
  ben->Ask<JoinRoomRspMsg>(JoinRoomReqMsg{room, -1, -1});
  ben->Ask<MakeRoomMemberReadyRspMsg>(MakeRoomMemberReadyReqMsg{});
  rentedOutside = ObjectPool::Instance().UsedCount();
  // Sent without waiting for a reply, since JoinWithBen() waits for the start notice instead.
  service.Send(StartRoomFightReqMsg{});
  JoinWithBen();
  ClearTheBoard();
  ben->Send(QuitFightReqMsg{});  // a room lets everyone finish
  AwaitSettlement();
  EXPECT_EQ(settlement->WinnerUnion, controller->MyContext()->Union());
  QuitCleanly();
}

TEST_F(LiveFight, AContestsRoundIsRejoinedAndWon) {
  Launch("Board_Picnic", {{"Server/SocialTuning.json",
                           R"({"ContestJoinInterval": 1, "ContestHintDuration": 1, "ContestResultPause": 1})"}});
  std::optional<int32_t> winner;
  fights.OnNotifyContestFightSettleMsg.Add(
      this, [&](const NotifyContestSettleMsg& got) { winner = got.Results.at(0).UserId; });
  rentedOutside = ObjectPool::Instance().UsedCount();
  // Ben does not register, so this test cannot use ExpectInStep(), which reads the boards through
  // him. Every link has to succeed instead.
  service.Send(RegisterContestReqMsg{"Contest_Clover"});
  Join();
  for (int links = 0; links < 4; ++links) EXPECT_EQ(Link(NextPair()), EC::Success);
  ExpectToRejoinTheSameBoards();
  while (AwaitMove()) ASSERT_EQ(Link(NextPair()), EC::Success);
  // The round closes without a call to Quit(), so the pool is checked directly and not through
  // QuitCleanly().
  support::RunUntil([&] { return !fights.Controller(); }, "the quit notice");
  // An empty optional equals no id, so this also fails if no settlement came.
  EXPECT_EQ(winner, PlayerManager::Instance().MyPlayer()->UserId());
  EXPECT_EQ(ObjectPool::Instance().UsedCount(), rentedOutside);
}

TEST_F(LiveFight, ALevelIsRejoinedAndPassed) {
  Launch("");
  Shared<PVEModeFightResult> result;
  fights.OnNotifyPVEFightSettleMsg.Add(this, [&](const Shared<PVEModeFightResult>& got) { result = got; });
  rentedOutside = ObjectPool::Instance().UsedCount();
  fights.StartFight("Map_Orchard01", {}, {});
  // Join() would wait for a state of the fights between players, so the level's own states are
  // awaited here one by one.
  Open();
  support::RunUntil([&] { return controller->StateId() == PVEFightStateId::ReadyBattleState; }, "the opening");
  // The opening lasts until the client reports its end, so without this call the battle state
  // would not be reached.
  controller.As<PVEFightController>()->ReportReadyEnd();
  support::RunUntil([&] { return controller->StateId() == PVEFightStateId::ChuZhiState; }, "the battle");
  for (int links = 0; links < 2; ++links) EXPECT_EQ(Link(NextPair()), EC::Success);
  ExpectToRejoinTheSameBoards();

  // Taken after the return, because Open() has replaced the controller and its context. A level
  // ends once all its targets are complete, even if pieces remain on the board.
  const auto& targets = controller.As<PVEFightController>()->MyPVEContext()->TargetCellsCompleteCount;
  while (!std::ranges::all_of(targets, [](const auto& target) { return target.second->IsComplete(); }))
    ASSERT_EQ(Link(NextPair()), EC::Success);
  support::RunUntil([&] { return !!result; }, "the settlement");
  EXPECT_TRUE(result->IsWin);
  QuitCleanly();
}

TEST_F(LiveFight, TheGuideFightIsWonAndLeavesByItself) {
  Launch("");
  std::optional<int32_t> winner;
  fights.OnNotifyGuideFightSettle.Add(this, [&](const NotifyGuideFightSettleMsg& got) { winner = got.WinnerUnion; });
  rentedOutside = ObjectPool::Instance().UsedCount();
  fights.StartGuideFight("Map_Guide_Props");
  Join();
  // Read while the fight is open, since it closes by itself after the last link.
  const int32_t side = controller->MyContext()->Union();
  while (AwaitMove()) ASSERT_EQ(Link(NextPair()), EC::Success);
  support::RunUntil([&] { return !fights.Controller(); }, "the quit notice");
  EXPECT_EQ(winner, side);
  EXPECT_EQ(ObjectPool::Instance().UsedCount(), rentedOutside);
}

}  // namespace
}  // namespace appcore
