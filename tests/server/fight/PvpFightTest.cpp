/*
 * Plays versus fights against a running server: casual, ranked, last stand and room fights, from
 * matching to settlement, quit and rewards. A test first calls Serve, which starts the server with
 * its table patches and connects Ann; further players connect to the same server after that.
 * Requests and notices are then read in order, and what a player heard is compared as a list, so
 * many checks are about sequence as much as content. Replays are downloaded over HTTPS and played
 * back onto boards, which must match those that Ann holds at the end. StartRoomFight is the common
 * opening of the room tests near the end.
 */
#include <gmock/gmock.h>

#include <thread>

#include "common/bytes/TextCodes.h"
#include "common/records/Describe.h"
#include "common/records/Json.h"
#include "models/account/PlayerInfo.h"
#include "models/board/LinkChecker.h"
#include "models/fight/FightStateId.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "models/progression/LineGridRace.h"
#include "models/progression/Mission.h"
#include "models/replay/ReplayRecord.h"
#include "network/web/HttpClient.h"
#include "serialisation/account/ClientSyncMessages.h"
#include "serialisation/codec/MessagePackSerializer.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "serialisation/fight/BoardMessages.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/fight/LastStandMessages.h"
#include "serialisation/fight/SettleMessages.h"
#include "serialisation/fight/SkillMessages.h"
#include "serialisation/progression/PVEFightMessages.h"
#include "serialisation/room/MatchMessages.h"
#include "serialisation/room/RoomMessages.h"
#include "serialisation/social/FriendMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/FightFollower.h"
#include "support/network/ServerProcess.h"
#include "support/network/TableOverrides.h"

namespace server {
namespace {

using namespace PVPFightStateId;
using support::BriskFights;
using support::DescribeBoard;
using support::FightFollower;
using testing::ElementsAre;

// The answer to a replay download. Data is Base64 text around a MessagePack list of replay
// records, and ErrorCode tells of a fight that has no replay.
struct DownloadedReplay {
  int32_t ErrorCode{};
  int64_t FightId{};
  std::string Data;
};
JSON_RECORD(DownloadedReplay, ErrorCode, FightId, Data);

// The server and Ann are optional so that a test can choose its tables before they start, and can
// replace either of them midway. Ann is declared after the server and so is destroyed before it.
struct PvpFightTest : testing::Test {
  using Overrides = std::map<std::string, std::string>;

  support::ShippedTables tables;
  std::optional<support::ServerProcess> server;
  std::optional<FightFollower> ann;

  // The overrides are taken by value because the further patches are merged into them. A table
  // named in both keeps its first patch, with the second laid over it.
  void Serve(Overrides overrides, const Overrides& more = {}) {
    for (const auto& [table, patch] : more) support::Patch(overrides, table, patch);
    server.emplace(overrides);
    ann.emplace(*server, "Ann");
  }

  // What Ann has heard, of those things.
  std::vector<std::string> HeardOf(const std::set<std::string>& things) const {
    // Works on a copy, so the same record can be filtered again for other names.
    auto heard = ann->Heard;
    // Entries such as "State 3" are kept whether asked for or not, so expected lists must include
    // them, and an empty set yields the states alone. The bare "State" of a piece lacks the space
    // and has to be asked for.
    std::erase_if(heard,
                  [&](const std::string& thing) { return !things.contains(thing) && !thing.starts_with("State "); });
    return heard;
  }
  // Waits for the notice as well as the answer, so that what is checked next comes after the fight
  // is closed for Ann.
  void Quit() {
    EXPECT_EQ(ann->Do<QuitFightRspMsg>(QuitFightReqMsg{}).ErrorCode, EC::Success);
    ann->Until<NotifyQuitFightMsg>();
  }
  // Skill ids belong to one fight, so they are looked up by name. Throwing on a missing name stops
  // the test there, instead of sending a wrong id and misreading the refusal.
  int64_t SkillId(const std::string& name) const {
    for (const auto& [id, status] : ann->Context()->PropsSkillsStatus) {
      if (status->DefineName() == name) return id;
    }
    throw std::runtime_error("Ann has no " + name);
  }

  // Returns the response whole, because one caller reads its body and another its status.
  HttpResponse Download(int64_t fightId, const std::string& token) const {
    HttpRequest request{Format("{0}/replay?id={1}", server->Url("https"), fightId)};
    request.Headers.Set("Token", token);
    return HttpClient::SendAsync(request).Get();
  }
  // Rebuilds the boards from the records alone and compares them with those that Ann's client
  // holds. Call it once the fight is settled and before she enters another, as it reads her
  // current fight.
  void ExpectReplayEndsOnLastBoards(int64_t fightId) const {
    const Bytes bytes = Base64::Decode(ParseJson<DownloadedReplay>(Download(fightId, ann->Token()).Body).Data);
    const auto records = MessagePackSerializer::Deserialize<List<ReplayRecord>>(bytes);
    EXPECT_EQ(records.at(0).RecordType, ReplayRecordType::PlayerEnterGame);
    EXPECT_EQ(records.back().RecordType, ReplayRecordType::BattleOver);
    // Two indexes over the same grids: destroyed and reborn pieces name a grid by its id, moves
    // name a side. The pointers are shared, so a change through one is seen through the other. A
    // side's next layout replaces its entry in byUnion, while the old grid stays in byId.
    std::map<int64_t, Shared<LineGrid>> byId, byUnion;
    for (const ReplayRecord& record : records) {
      const auto& [destroyed, born, moved] =
          std::tie(record.GridCellDestroyedInfo, record.GridCellReBornInfo, record.GridCellPosChangedInfo);
      // A record's grid is entered before its changes are applied, so that they can find it.
      if (record.LineGrid) byId[record.LineGrid->Id()] = byUnion[record.Union] = record.LineGrid;
      // An id of zero means that the record holds no change of this kind. Changes go on in the
      // order destroyed, born, moved, and a grid that no record has introduced makes at() throw.
      if (destroyed.LineGridId)
        byId.at(destroyed.LineGridId)->GetCell(destroyed.DestroyedCellId)->State.Set(LineCellState::Destroyed);
      if (born.LineGridId) born.LineCell->CopyPropertiesTo(*byId.at(born.LineGridId)->GetCell(born.LineCell->Id()));
      if (moved.Union) byUnion.at(moved.Union)->BatchExchangePosition(moved.ExchangesInfo, false, false);
    }
    // A replay has no record of a passing frost, and a fight may end under one.
    const auto thawed = [](const LineGrid& grid) {
      // Clears the frozen flag alone, so a destroyed piece stays destroyed. It writes to the grid
      // that it is given, Ann's own copies included.
      for (const auto& cell : grid.Cells.Values()) cell->State.Set(cell->State() & ~LineCellState::Frozen);
      return DescribeBoard(grid);
    };
    for (const auto& [side, grid] : ann->Fight->LineGrids) EXPECT_EQ(thawed(*byUnion.at(side)), thawed(*grid));
  }
};

TEST_F(PvpFightTest, ACasualMatchRunsInOrderFromTheRequestToTheQuitNotice) {
  // A short final phase lets the test see the whole course of the match, down to the last
  // settlement.
  Serve(BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})"));
  const int32_t coins = ann->Player->Coin();
  ann->StartMatch("Map_Fun_Solo");
  EXPECT_THAT(HeardOf({"NotifyStartFightMatchMsg", "NotifyFightMatchSuccessMsg", "NotifyStartFightMsg",
                       "PVPRestoreSyncDataMsg"}),
              ElementsAre("NotifyStartFightMatchMsg", "NotifyFightMatchSuccessMsg", "NotifyStartFightMsg",
                          "PVPRestoreSyncDataMsg", "State 2", "State 3"));
  // Each of the six players has a board, and Ann's is the one under side 6.
  ASSERT_EQ(ann->Fight->LineGrids.size(), 6u);
  EXPECT_EQ(DescribeBoard(ann->Board()), DescribeBoard(*ann->Fight->LineGrids.at(6)));

  ann->Link(*ann->FindMove());
  // The first link may leave no pair to join. The server then reshuffles unasked, and the next
  // move can be looked for only after its notice.
  if (!ann->FindMove()) ann->Until<NotifyStalemateChongLieMsg>();
  ann->Link(*ann->FindMove());
  // Both pieces change first, each with its HP and then its state, then the two counters; the
  // broadcast follows, and Ann's own answer comes last. Nothing of the first link is in the list,
  // as what is heard starts anew with each request.
  EXPECT_THAT(HeardOf({"HP", "State", "ComboCount", "TotalDestroyedPieceCount", "NotifyConnectLineCellMsg",
                       "ConnectLineCellRspMsg"}),
              ElementsAre("HP", "State", "HP", "State", "ComboCount", "TotalDestroyedPieceCount",
                          "NotifyConnectLineCellMsg", "ConnectLineCellRspMsg"));

  // The first to finish is settled at once, and the others play on to the end of the final phase.
  ann->ClearBoard();
  const auto result = ann->Until<NotifyFunModeSettleMsg>().FightResult;
  ann->UntilState(WaitFinalSettleState);
  // Two settlements are expected: one in state 4, as Ann finishes, and one after state 6, when the
  // final phase is over.
  EXPECT_THAT(HeardOf({"CompletedBattle", "NotifyPlayerCompleteFightMsg", "NotifyFunModeSettleMsg"}),
              ElementsAre("CompletedBattle", "NotifyPlayerCompleteFightMsg", "State 4", "NotifyFunModeSettleMsg",
                          "State 5", "State 6", "NotifyFunModeSettleMsg", "State 20"));
  ASSERT_EQ(result->Results.size(), 6u);
  const auto line = result->Results[0];
  EXPECT_TRUE(result->IsWin && result->BattleEnded && ann->Context()->BattleEnded());
  EXPECT_EQ(std::tuple(line->GetUserId(), line->PersonalErasedCellsCount, line->Score),
            std::tuple(ann->UserId(), 48, 40));
  EXPECT_TRUE(line->PVPHonors.contains("Honor_DanTuZongJiLu"));

  const UseFightSettlePropsReqMsg doubling{"DoubleDrop"};
  EXPECT_EQ(ann->Do<UseFightSettlePropsRspMsg>(doubling).ErrorCode, EC::Success);
  // The doubling works once for a settlement, as it does in a level.
  EXPECT_EQ(ann->Do<UseFightSettlePropsRspMsg>(doubling).ErrorCode, EC::InvalidOperation);
  Quit();
  // The score and the award come before the answer to the quit, so her balances are up to date
  // once Quit returns.
  EXPECT_THAT(
      HeardOf({"Score", "NotifyFightAwardCompletedMsg", "QuitFightRspMsg", "NotifyQuitFightMsg"}),
      ElementsAre("State 21", "Score", "NotifyFightAwardCompletedMsg", "QuitFightRspMsg", "NotifyQuitFightMsg"));
  EXPECT_EQ(ann->Player->Coin(), coins + 2 * line->DroppedPoint);
  // With a drop of zero the doubled sum above would hold whatever was paid, so this gives that
  // check its meaning.
  EXPECT_GT(line->DroppedPoint, 0);
  EXPECT_EQ(ann->Player->Boxes.Count(), 1);
  EXPECT_EQ(ann->Player->MissionRecords.Find("Daily_Win")->Progress(), 1);
  EXPECT_EQ(ann->Player->MissionRecords.Find("Unlock_Contests")->Progress(), 1);
  // After the quit there is no fight to return to.
  EXPECT_NE(ann->Do<ReturnFightRspMsg>(ReturnFightReqMsg{}).ErrorCode, EC::Success);

  // The record shows its holder as they look now.
  ASSERT_EQ(ann->Do<UseBuiltinHeadIconRspMsg>(UseBuiltinHeadIconReqMsg{"Head_Owl"}).ErrorCode, EC::Success);
  ann->StartMatch("Map_Fun_Solo");
  ann->ClearBoard();
  const auto record = ann->Until<NotifyFunModeSettleMsg>().FightResult->TopRaceRecord;
  // The record keeps the time of the first race, but shows the head icon that was chosen after it.
  EXPECT_EQ(record->Duration, line->SpentTime.TotalMilliseconds());
  EXPECT_EQ(record->HeadIcon, "Head_Owl");
}

TEST_F(PvpFightTest, IllegalRequestsGetOnlyTheirAnswer) {
  Serve(BriskFights());
  EXPECT_EQ(ann->Link({1, 2}), EC::NotFighting);
  // A map that does not exist is refused with the same code as real ones that are not for quick
  // matches.
  for (const char* map : {"Nowhere", "Map_Room_1V1", "Map_Contest"})
    EXPECT_EQ(ann->Do<StartFightQuickMatchRspMsg>(StartFightQuickMatchReqMsg{map}).ErrorCode, EC::InvalidArg);
  // The opening is done step by step here, so that a link can be tried before the battle begins.
  ann->Send(StartFightQuickMatchReqMsg{"Map_Fun_Solo"});
  ann->Until<NotifyStartFightMsg>();
  ann->Restore();
  const EntityIdPair move = *ann->FindMove();
  EXPECT_EQ(ann->Link(move), EC::CurStateRejectConnectCell);
  ann->Send(ReportStandbyMsg{});
  ann->UntilState(RelaxedBattlingState);

  const LineGrid& board = ann->Board();
  // A piece at row 3, column 4, closed in by others, so that a matching piece farther off cannot
  // be reached.
  const LineCell& middle = board.CellAt({3, 4});
  // Throws when no piece fits, so a changed board stops the test here, not at a puzzling error
  // code.
  const auto firstThat = [&](FunctionRef<bool(const LineCell&)> test) { return board.CellsWhere(test).at(0)->Id(); };
  const int64_t unlike =
      firstThat([&](const LineCell& cell) { return cell.Choosable() && !LinkChecker::IsPair(cell, middle); });
  // The distance in rows and columns must exceed 1, which leaves out the piece itself (0) and its
  // direct neighbours (1). A twin at row 5, column 4 is 2 away and qualifies.
  const int64_t farTwin = firstThat([&](const LineCell& cell) {
    return std::abs(cell.LinePoint().Row - 3) + std::abs(cell.LinePoint().Col - 4) > 1 &&
           LinkChecker::IsPair(cell, middle);
  });
  // In order: a piece with itself, two that do not match, a matching pair with no path between
  // them, a border cell that is no piece, and a piece of another player's board.
  const std::pair<EntityIdPair, int32_t> refused[] = {
      {{middle.Id(), middle.Id()}, EC::ChosenCellsNotIsPair},
      {{middle.Id(), unlike}, EC::ChosenCellsNotIsPair},
      {{middle.Id(), farTwin}, EC::PairCanNotBeConnect},
      {{middle.Id(), board.CellAt({0, 0}).Id()}, EC::CellCanNotBeChosen},
      {{middle.Id(), ann->Fight->LineGrids.at(2)->CellAt({3, 4}).Id()}, EC::ChosenCellNotExist}};
  for (const auto& [pair, errorCode] : refused) {
    const auto answer = ann->Do<ConnectLineCellRspMsg>(ConnectLineCellReqMsg{pair.StartCellId, pair.EndCellId});
    // A refusal repeats the ids that were asked for, so a client can tell which link it was.
    EXPECT_EQ(std::tuple(answer.ErrorCode, answer.StartCellId, answer.EndCellId),
              std::tuple(errorCode, pair.StartCellId, pair.EndCellId));
    // The answer is all that is heard: a refused link changes nothing on the board and is not
    // broadcast.
    EXPECT_EQ(ann->Heard.size(), 1u);
  }
  // These two reports are out of place and get no answer. Anything they caused would come before
  // the next answer, so the count of one below covers them too.
  ann->Send(ReportStalemateMsg{1});
  ann->Send(ReportReadyMsg{});
  const auto subfield = ann->Do<ChangeSubfieldIndexRspMsg>(ChangeSubfieldIndexReqMsg{1});
  // The answer carries the index that still holds, 0, not the 1 that was asked for.
  EXPECT_EQ(std::pair(subfield.ErrorCode, subfield.Index), std::pair(EC::InvalidArg, 0));
  EXPECT_EQ(ann->Heard.size(), 1u);
  EXPECT_EQ(ann->Do<StartFightQuickMatchRspMsg>(StartFightQuickMatchReqMsg{"Map_Fun_Solo"}).ErrorCode,
            EC::InvalidOperation);
  EXPECT_EQ(ann->Do<UseFightSettlePropsRspMsg>(UseFightSettlePropsReqMsg{"DoubleDrop"}).ErrorCode,
            EC::InvalidOperation);
}

TEST_F(PvpFightTest, SkillsKeepToTheirCountsCoolDownsTargetsAndShields) {
  // Two teams and robots kept away make this a match of Ann and Bob alone. Four empty unlock
  // conditions open a slot for each of the four cards.
  Serve(BriskFights("Board_Picnic", 3'600'000, R"({"RobotJoinInterval": 3600000})"),
        {{"RoomSchemes.json", R"({"Solo": {"TeamCount": 2}})"},
         {"PropsCardSlotUnlockConditions.json", "[{}, {}, {}, {}]"},
         {"Server/Newcomer.json", R"({"Cards": ["ChongLieCard", "DongJieCard", "WuDiCard", "ZhangAiCard"]})"}});
  FightFollower bob(*server, "Bob");
  // Both ask before either begins, since the match starts only when both are in it.
  for (FightFollower* player : {&*ann, &bob})
    player->Do<StartFightQuickMatchRspMsg>(StartFightQuickMatchReqMsg{"Map_Fun_Solo_Props"});
  for (FightFollower* player : {&*ann, &bob}) player->StartBattle();
  ann->UntilState(RelaxedBattlingState);
  const auto fire = [&](const auto& request) { return ann->Do<FireSkillRspMsg>(request).ErrorCode; };
  // Bob's third skill, after the order of the cards in the patch above. Ann must not be able to
  // fire it, though its id is real.
  const auto bobsShield = bob.Context()->PropsSkillsStatus.Values().at(2)->EntityId();

  EXPECT_EQ(fire(FireSkillReqMsg{bobsShield}), EC::SkillNotExist);
  // This skill needs another player as its target: neither no target nor Ann herself will do.
  EXPECT_EQ(fire(FireSkillReqMsg{SkillId("DongJie_1")}), EC::InvalidSkillTarget);
  EXPECT_EQ(fire(FireSkillToPlayerReqMsg{SkillId("DongJie_1"), ann->UserId()}), EC::InvalidSkillTarget);
  EXPECT_EQ(fire(FireSkillReqMsg{SkillId("ChongLie_1")}), EC::Success);
  // The effect and the fired count come before the broadcast, and the answer comes last.
  EXPECT_THAT(HeardOf({"NotifyGridBatchCellPosExchangeMsg", "FiredCount", "NotifyFireSkillMsg", "FireSkillRspMsg"}),
              ElementsAre("NotifyGridBatchCellPosExchangeMsg", "FiredCount", "NotifyFireSkillMsg", "FireSkillRspMsg"));
  EXPECT_EQ(fire(FireSkillReqMsg{SkillId("ChongLie_1")}), EC::PropsSkillInCdTime);

  EXPECT_EQ(fire(FireSkillToPlayerReqMsg{SkillId("ZhangAi_1"), bob.UserId()}), EC::Success);
  // The same picnic board counts 48 pieces in the casual match above, so the hit has given Bob
  // four more to clear.
  EXPECT_EQ(ann->Fight->FightTeams[1]->TotalDestroyablePieceCount(), 52);
  EXPECT_EQ(fire(FireSkillToPlayerReqMsg{SkillId("ZhangAi_1"), bob.UserId()}), EC::PropsSkillCanFireCountIsZero);
  EXPECT_EQ(bob.Do<FireSkillRspMsg>(FireSkillReqMsg{bobsShield}).ErrorCode, EC::Success);
  // The refusal comes from Bob's shield, which is why he fires it just before.
  EXPECT_EQ(fire(FireSkillToPlayerReqMsg{SkillId("DongJie_1"), bob.UserId()}), EC::TargetIsInvincible);

  ASSERT_EQ(ann->Link(*ann->FindMove()), EC::Success);  // one who has cleared nothing wins nothing by Bob's leaving
  bob.Do<QuitFightRspMsg>(QuitFightReqMsg{});
  bob.Until<NotifyQuitFightMsg>();
  // For the one who leaves, the fight is over without the battle having ended.
  EXPECT_THAT(bob.Heard, testing::Not(testing::Contains("BattleEnded")));
  const auto result = ann->Until<NotifyFunModeSettleMsg>().FightResult;
  EXPECT_TRUE(result->IsWin && result->Results[1]->Escaped);
  ExpectReplayEndsOnLastBoards(result->FightId);
}

TEST_F(PvpFightTest, ADroppedConnectionRejoinsTheSameBoardAndALaterLayout) {
  Serve(BriskFights("Board_Moon"));
  ann->StartMatch("Map_Fun_Solo");
  // Plays on until a second layout is reached, so that the return has to restore a later board and
  // not the opening one.
  while (ann->Fight->FightTeams[0]->LayoutIndex() == 0) {
    if (!ann->FindMove()) ann->Until<NotifyStalemateChongLieMsg>();
    ann->Link(*ann->FindMove());
  }
  // Kept as text, because the board goes with the follower that is replaced in the next step.
  const std::string before = DescribeBoard(ann->Board());
  // Replacing the follower drops the old connection and signs in again under the same name, while
  // the server keeps the fight.
  ann.emplace(*server, "Ann");
  EXPECT_EQ(ann->Do<ReturnFightRspMsg>(ReturnFightReqMsg{}).MapName, "Map_Fun_Solo");
  ann->Restore();
  EXPECT_EQ(std::pair(ann->Fight->StateId, ann->Fight->LayoutIndex),
            (std::pair<int32_t, int32_t>(RelaxedBattlingState, 1)));
  EXPECT_EQ(DescribeBoard(ann->Board()), before);
  ann->ClearBoard();
  // The counts still agree at the end, so nothing cleared before the break was lost or counted
  // twice.
  EXPECT_EQ(ann->Fight->FightTeams[0]->TotalDestroyedPieceCount(),
            ann->Fight->FightTeams[0]->TotalDestroyablePieceCount());
}

TEST_F(PvpFightTest, RobotsFinishATeamFightWithSkillsOnARiverAndItsReplayEndsAlike) {
  // With 30 in place of the 3'600'000 used elsewhere, the robots play the fight to its end; Ann
  // does not link at all.
  Serve(BriskFights("Board_River", 30));
  ann->StartMatch("Map_Fun_3V3_Props");
  const auto result = ann->Until<NotifyFunModeSettleMsg>().FightResult;
  // Three players share one board, so there are two grids where the solo match has six.
  EXPECT_EQ(ann->Fight->LineGrids.size(), 2u);
  EXPECT_TRUE(result->Results[0]->UnerasedAllCells);
  ExpectReplayEndsOnLastBoards(result->FightId);
  // A wrong token is refused by the HTTP status, while a fight that does not exist is reported
  // inside a normal answer.
  EXPECT_EQ(Download(result->FightId, "forged").Status, 401);
  EXPECT_EQ(ParseJson<DownloadedReplay>(Download(-1, ann->Token()).Body).ErrorCode, EC::FightReplayDataNotFound);
}

// After her one link the last pair is walled in behind a boulder: the server clears it, and the board is done, but
// she is credited only with what her link cleared.
TEST_F(PvpFightTest, PiecesThatTheServerClearsAreNoPlayersCount) {
  // One row of four equal pieces with a boulder before the last. Linking two of the first three
  // leaves one piece on each side of the boulder.
  Serve(BriskFights(), {{"Boards/Versus/Picnic.json", R"({"Picture": ["11121"]})"}});
  ann->StartMatch("Map_Fun_Solo");
  const FightTeam& team = *ann->Fight->FightTeams[0];
  ASSERT_EQ(team.TotalDestroyablePieceCount(), 4);
  ann->Link(*ann->FindMove());
  const auto result = ann->Until<NotifyFunModeSettleMsg>().FightResult;
  EXPECT_THAT(ann->Heard, testing::Contains("NotifyStalemateChongLieMsg"));
  EXPECT_TRUE(result->Results[0]->UnerasedAllCells);
  // The side is credited with all four pieces, two by Ann's link and two by the server, but Ann
  // herself with two.
  EXPECT_EQ(result->Results[0]->UnionErasedCellsCount, 4);
  EXPECT_EQ(result->Results[0]->PersonalErasedCellsCount, 2);
}

TEST_F(PvpFightTest, AnIdlePlayerIsSettledAndPutOutWithNothing) {
  // A short idle limit puts Ann out soon after the battle starts, as she makes no link.
  Serve(BriskFights(), {{"ChessboardDefines.json", R"({"Rules_Beginner": {"AFKTimeOut": 1}})"}});
  ann->StartMatch("Map_Fun_Solo");
  ann->Until<NotifyQuitFightMsg>();
  // Score and Coin are asked for so that their absence is checked: neither changes for someone put
  // out.
  EXPECT_THAT(HeardOf({"IsAFK", "NotifyFunModeSettleMsg", "Score", "Coin"}),
              ElementsAre("State 2", "State 3", "IsAFK", "NotifyFunModeSettleMsg"));
}

// Those who idle out of a quick race together leave it to robots, who race on no further once nobody is left: each
// idler, the last to go too, hears after his own settlement that the race is over for him.
TEST_F(PvpFightTest, IdlersWhoLeaveARaceToRobotsHearThatItIsOver) {
  // Robots fill the match in steps of 300 ms, so that Bob, who asks just after Ann, finds her match still open.
  Serve(BriskFights("Board_Picnic", 3'600'000, R"({"RobotJoinInterval": 300})"),
        {{"ChessboardDefines.json", R"({"Rules_Beginner": {"AFKTimeOut": 1}})"}});
  FightFollower bob(*server, "Bob");
  for (FightFollower* player : {&*ann, &bob})
    player->Do<StartFightQuickMatchRspMsg>(StartFightQuickMatchReqMsg{"Map_Fun_Solo"});
  for (FightFollower* player : {&*ann, &bob}) player->StartBattle();
  const auto contexts = ann->Fight->FightContexts();
  // Makes sure that Bob is in Ann's fight. In a match of his own, the settlements below would say
  // nothing about two idlers.
  ASSERT_TRUE(std::ranges::any_of(contexts, [&](const auto& context) { return context->UserId() == bob.UserId(); }));
  // Each follower has its own connection, so reading all of Ann's notices first loses none of
  // Bob's.
  for (FightFollower* player : {&*ann, &bob}) {
    SCOPED_TRACE(player->UserId());
    const auto put = player->Until<NotifyFunModeSettleMsg>().FightResult;
    EXPECT_EQ(put->TargetUserId, player->UserId());
    // The first settlement puts the player out while the robots race on; the second, for the same
    // fight and player, says that the race is over.
    EXPECT_FALSE(put->BattleEnded);
    const auto end = player->Until<NotifyFunModeSettleMsg>().FightResult;
    EXPECT_EQ(std::pair(end->FightId, end->TargetUserId), std::pair(put->FightId, player->UserId()));
    EXPECT_TRUE(end->BattleEnded);
    EXPECT_EQ(end->Ranking, put->Ranking) << "his own end is as he was told it";
  }
}

TEST_F(PvpFightTest, ACancelledMatchStartsNoFight) {
  // Robots are kept away so that the match is still open when it is cancelled.
  Serve(BriskFights("Board_Picnic", 3'600'000, R"({"RobotJoinInterval": 3600000})"));
  ann->Do<StartFightQuickMatchRspMsg>(StartFightQuickMatchReqMsg{"Map_Fun_Solo"});
  EXPECT_EQ(ann->Do<StopFightMatchRspMsg>(StopFightMatchReqMsg{}).ErrorCode, EC::Success);
  // The notice of the stop comes before the answer, and no start of a fight is heard.
  EXPECT_THAT(ann->Heard, ElementsAre("NotifyStopFightMatchMsg", "StopFightMatchRspMsg"));
  EXPECT_EQ(ann->Do<StopFightMatchRspMsg>(StopFightMatchReqMsg{}).ErrorCode, EC::InvalidOperation);
}

// Matching keeps its own queue above the fights, and a level still sees it.
TEST_F(PvpFightTest, NoLevelStartsWhileAMatchIsAwaited) {
  Serve(BriskFights("Board_Picnic", 3'600'000, R"({"RobotJoinInterval": 3600000})"));
  ann->Do<StartFightQuickMatchRspMsg>(StartFightQuickMatchReqMsg{"Map_Fun_Solo"});
  EXPECT_EQ(ann->Do<StartFightRspMsg>(StartFightReqMsg{"Map_Orchard01"}).ErrorCode, EC::InvalidOperation);
  EXPECT_EQ(ann->Do<StopFightMatchRspMsg>(StopFightMatchReqMsg{}).ErrorCode, EC::Success);
  // The same request succeeds once the match is cancelled, so the waiting was the sole reason for
  // the refusal.
  EXPECT_EQ(ann->Do<StartFightRspMsg>(StartFightReqMsg{"Map_Orchard01"}).ErrorCode, EC::Success);
}

// Three fights in a row: an ordinary ranked race, the last stand that follows it on the same map,
// and one on the last stand's own map. The division points are checked after each quit.
TEST_F(PvpFightTest, EverySecondRankedMatchIsALastStandInWhichAFullBoardIsOut) {
  Serve(BriskFights("Board_Picnic", 3'600'000, R"({"MinSpawnInterval": 1})"),
        {{"ChessboardDefines.json", R"({"Rules_LastStand": {"EnableLastStandModeSpawnerTime": 1500,
      "RandomSkillStartTime": 0, "LastStandFirstAttackCombo": 0, "LastStandModeSpawner": [
      {"FightingPlayersMaxPercent": 1, "ReadyDuration": 1, "SpawnSpeed": 1, "SpawnTimes": 4}]}})"}});
  ann->StartMatch("Map_Competition_Solo");
  ann->ClearBoard();
  EXPECT_EQ(ann->Until<NotifyCompetitionModeSettleMsg>().FightResult->Score, 30);
  Quit();
  EXPECT_EQ(ann->Player->DivisionExp(), 30);

  ann->StartMatch("Map_Competition_Solo");
  ASSERT_TRUE(ann->Context().As<LastStandModeFightContext>());
  // Sides are numbered from 1 and the fight's contexts from 0, hence the target - 1 below.
  const int32_t target = ann->Until<NotifyLastStandAttackTargetsChangedMsg>().AttackTargetUnions[0];
  const auto hunt =
      ann->Do<LastStandChangeAttackModeRspMsg>(LastStandChangeAttackModeReqMsg{LastStandAttackMode::Hunt});
  // The refusal carries the mode that still holds, not the one that was asked for.
  EXPECT_EQ(std::pair(hunt.ErrorCode, hunt.AttackMode), std::pair(EC::InvalidOperation, LastStandAttackMode::Random));
  const int64_t attack = ann->Context()->PropsSkillsStatus.Values().at(1)->EntityId();
  // With -1 the choice is left to the server, which takes the target it has just announced and
  // names that player in its answer.
  const auto fired = ann->Do<FireSkillRspMsg>(FireSkillToPlayerReqMsg{attack, -1});
  EXPECT_EQ(fired.TargetPlayerId, ann->Fight->FightContexts().at(static_cast<size_t>(target - 1))->UserId());
  EXPECT_TRUE(ann->Context()->PropsSkillsStatus.ContainsKey(attack)) << "it is removed only after the answer";
  ann->Link(*ann->FindMove());
  EXPECT_THAT(ann->Heard, testing::Contains("NotifyLastStandLaunchAttackMsg"));

  const auto result = ann->Until<NotifyLastStandSettleMsg>().FightResult;
  // An empty set leaves the states alone. Others are passed on the way, so the two are looked for
  // among them.
  EXPECT_THAT(HeardOf({}), testing::IsSupersetOf({"State 7", "State 8"}));
  EXPECT_FALSE(ann->Context()->PropsSkillsStatus.ContainsKey(attack));
  EXPECT_EQ(result->SimpleFightResults.size(), 12u);
  EXPECT_EQ(result->Ranking, 1) << "her one link left her the most room";
  // The side that Ann was attacking is credited to her when it falls.
  EXPECT_THAT(result->DefeatedUnionsId, ElementsAre(target));
  Quit();
  // A first place adds 30 to the 30 of the race before.
  EXPECT_EQ(ann->Player->DivisionExp(), 60);

  ann->StartMatch("Map_LastStand");
  // Ann makes no link this time, so her board fills and she is out.
  EXPECT_EQ(ann->Until<NotifyPlayerOutMsg>().UserId, ann->UserId()) << "she is the first to be dealt to";
  EXPECT_EQ(ann->Until<NotifyLastStandSettleMsg>().FightResult->Ranking, 12);
  ann->UntilState(WaitFinalSettleState);
  Quit();
  // Last of twelve costs 15 points: 60 - 15 = 45.
  EXPECT_EQ(ann->Player->DivisionExp(), 45);
}

// Ann and her guests, friends, in a room of their own that fights among itself, until its battle begins.
void StartRoomFight(FightFollower& ann, const std::vector<FightFollower*>& guests) {
  // Friendships come first, each asked by Ann and accepted by the guest, before anyone is invited.
  for (FightFollower* guest : guests) {
    ann.Do<AddFriendRspMsg>(AddFriendReqMsg{guest->UserId()});
    guest->Ask<AcceptAddFriendRspMsg>(AcceptAddFriendReqMsg{ann.UserId()});
  }
  const auto room = ann.Do<AddRoomRspMsg>(
      AddRoomReqMsg{"Solo", "Map_Room_Solo", New<RoomOption>(RoomOption{PropsModeOption::NotHave})});
  // Each guest is invited, joins and reports ready before the next one, so the room is complete
  // when Ann starts the fight. Ann herself sends no such report.
  for (FightFollower* guest : guests) {
    ann.Do<InviteRoomRspMsg>(InviteRoomReqMsg{guest->UserId(), -1, -1});
    ASSERT_EQ(guest->Ask<JoinRoomRspMsg>(JoinRoomReqMsg{room.Room->Id, -1, -1}).ErrorCode, EC::Success);
    guest->Ask<MakeRoomMemberReadyRspMsg>(MakeRoomMemberReadyReqMsg{});
  }
  ann.Send(StartRoomFightReqMsg{});
  ann.StartBattle();
  for (FightFollower* guest : guests) guest->StartBattle();
  // Awaited last, after the guests have done their part of the opening as well.
  ann.UntilState(RelaxedBattlingState);
  // The guests and Ann make up the whole fight, so no robots were added. Later tests rely on this
  // when they count result lines.
  ASSERT_EQ(ann.Fight->FightContexts().size(), guests.size() + 1);
}
void StartRoomFight(FightFollower& ann, FightFollower& ben) { StartRoomFight(ann, {&ben}); }

// A room's race played to its end counts as a match for the daily missions, finished or not, as their texts say; one
// that the player is put out of for idling does not.
TEST_F(PvpFightTest, ARoomRaceCountsAsAMatchWhenPlayedToItsEnd) {
  // The server is started anew for each case, so the mission's progress begins at zero both times.
  for (const bool idles : {false, true}) {
    SCOPED_TRACE(idles ? "put out for idling" : "played to its end");
    // The limits decide how the race ends. With an idle time of 1 against a race of 20 seconds,
    // Ann is put out first; with a race of 2 seconds, the clock ends it while she is still in.
    Serve(BriskFights("Board_Picnic", 3'600'000, R"({"SeriousDuration": 300})"),
          {{"ChessboardDefines.json", idles ? R"({"Rules_Beginner": {"SecondsLimit": 20, "AFKTimeOut": 1}})"
                                            : R"({"Rules_Beginner": {"SecondsLimit": 2}})"}});
    FightFollower ben(*server, "Ben");
    StartRoomFight(*ann, ben);
    if (idles) {
      ann->Until<NotifyQuitFightMsg>();
    } else {
      ASSERT_EQ(ann->Link(*ann->FindMove()), EC::Success);
      ann->UntilState(WaitFinalSettleState);
      Quit();
    }
    EXPECT_EQ(ann->Player->MissionRecords.Find("Daily_Play")->Progress(), idles ? 0 : 1);
    // The rule above rests on this wording; if the text changes, the expected progress has to be
    // looked at again.
    EXPECT_EQ(ann->Player->MissionRecords.Find("Daily_Play")->Define()->Description, "Play 3 matches to the end.");
  }
}

// In a custom room the early finisher waits for an idler, whom the server puts out; the finisher keeps their finish
// and their time, and the idler is settled as away, without a finish.
TEST_F(PvpFightTest, AnIdlerPutOutOfARoomLeavesTheFinisherTheirOwnTime) {
  Serve(BriskFights(), {{"ChessboardDefines.json", R"({"Rules_Beginner": {"AFKTimeOut": 3}})"}});
  FightFollower ben(*server, "Ben");
  StartRoomFight(*ann, ben);

  // Gives Ann a finishing time that can be measured, yet stays well within the idle limit of 3.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  ann->ClearBoard();
  // Ben hears of Ann's finish first, then of his own end.
  EXPECT_EQ(ben.Until<NotifyRoomModeSettleMsg>().FightResult->TargetUserId, ann->UserId());
  const auto put = ben.Until<NotifyRoomModeSettleMsg>().FightResult;
  EXPECT_EQ(put->TargetUserId, ben.UserId());
  auto last = ann->Until<NotifyRoomModeSettleMsg>().FightResult;
  // Ann may first be told of her own finish while Ben is still in. That settlement is passed over
  // for the final one.
  if (!last->BattleEnded) last = ann->Until<NotifyRoomModeSettleMsg>().FightResult;  // her early one
  ASSERT_TRUE(last->BattleEnded);
  // Both players must be shown the same two lines, so the same checks run on Ann's last settlement
  // and on Ben's.
  for (const auto& result : {last, put}) {
    SCOPED_TRACE(result == last ? "the finisher's last settlement" : "the idler's");
    ASSERT_EQ(result->Results.size(), 2u);
    const auto& [first, second] = std::tie(*result->Results[0], *result->Results[1]);
    EXPECT_EQ(std::pair(first.GetUserId(), second.GetUserId()), std::pair(ann->UserId(), ben.UserId()));
    EXPECT_TRUE(first.UnerasedAllCells && first.CompletedBattle);
    EXPECT_GE(first.SpentTime.TotalSeconds(), 0.9);  // the second she took, give or take the times' rounding
    EXPECT_LT(first.SpentTime, second.SpentTime) << "the idler was put out after the finish";
    EXPECT_FALSE(second.UnerasedAllCells || second.CompletedBattle);
    EXPECT_TRUE(second.IsAFK);
  }
  EXPECT_TRUE(last->IsWin);
  // Her total is the time of her own line, not that of the race, which went on until Ben was put
  // out.
  EXPECT_EQ(last->SpentTime, last->Results[0]->SpentTime);
  // Ben's own settlement says he is out, as the others are told, so that his table shows him gone and not playing.
  EXPECT_TRUE(put->Quitted && put->Results[1]->Escaped);
  EXPECT_EQ(put->Results[1]->Escaped, last->Results[1]->Escaped);
}

// Those who idle out together all go out, and none of them wins by the others' going. One who stays wins by the
// others' leaving only if they have cleared something.
TEST_F(PvpFightTest, NobodyWinsARoomByStayingWithoutClearingAPiece) {
  struct Case {
    const char* Name;
    int AnnsLinks;
    bool BenQuits;  // else he idles out with Ann
    bool AnnWins;
  };
  // The last two cases differ by one link of Ann's, and that link alone decides whether Ben's
  // leaving makes her the winner.
  for (const Case& c : {Case{"both idle", 0, false, false}, Case{"Ben leaves an untouched board", 0, true, false},
                        Case{"Ben leaves a board that Ann has played", 1, true, true}}) {
    SCOPED_TRACE(c.Name);
    Serve(BriskFights(), {{"ChessboardDefines.json", R"({"Rules_Beginner": {"AFKTimeOut": 2}})"}});
    FightFollower ben(*server, "Ben");
    StartRoomFight(*ann, ben);
    for (int link = 0; link < c.AnnsLinks; ++link) ASSERT_EQ(ann->Link(*ann->FindMove()), EC::Success);
    if (c.BenQuits) {
      EXPECT_EQ(ben.Do<QuitFightRspMsg>(QuitFightReqMsg{}).ErrorCode, EC::Success);
    }

    const auto own = [](FightFollower& player) {
      for (;;) {
        auto result = player.Until<NotifyRoomModeSettleMsg>().FightResult;
        // Settlements about another player are skipped. An id of 0 names nobody and is taken as
        // meant for everyone.
        if (result->TargetUserId == 0 || result->TargetUserId == player.UserId()) return result;
      }
    };
    std::vector<Shared<TraditionalPvpFightResult>> results{own(*ann)};
    // Ben's settlement is awaited only when he idles out.
    if (!c.BenQuits) results.push_back(own(ben));
    for (const auto& result : results) {
      const bool isAnns = result == results[0];
      SCOPED_TRACE(isAnns ? "Ann's settlement" : "Ben's");
      EXPECT_EQ(result->IsWin, c.AnnWins && isAnns);
      // Side 0 stands for no winner.
      EXPECT_EQ(result->WinnerUnion, c.AnnWins ? ann->Context()->Union() : 0);
      ASSERT_EQ(result->Results.size(), 2u);
      for (const auto& line : result->Results) EXPECT_EQ(line->IsWin, c.AnnWins && line->GetUserId() == ann->UserId());
      // Ann's line is first and Ben's second. When both idle, each is marked away in his own
      // settlement; when Ben quits, Ann is not.
      EXPECT_EQ(result->Results[isAnns ? 0 : 1]->IsAFK, !c.BenQuits);
    }
    ann.reset();
    server.reset();
  }
}

// Those who idle out of a race keep the place that they were told as they went: one who goes later ranks ahead of
// one who went before, though the first had cleared more.
TEST_F(PvpFightTest, AnIdlerKeepsThePlaceThatHeWasToldAsHeWent) {
  Serve(BriskFights(), {{"ChessboardDefines.json", R"({"Rules_Beginner": {"AFKTimeOut": 2}})"}});
  FightFollower ben(*server, "Ben"), cat(*server, "Cat");
  StartRoomFight(*ann, {&ben, &cat});

  // Ann takes the first place, so the other two compete for the second and the third.
  ann->ClearBoard();
  for (int link = 0; link < 2; ++link) ASSERT_EQ(ben.Link(*ben.FindMove()), EC::Success);
  // Ben's last link is now 800 ms older than Cat's, so with equal limits he is put out first. He
  // has cleared two pairs to her one.
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  ASSERT_EQ(cat.Link(*cat.FindMove()), EC::Success);
  const auto told = [](FightFollower& player) {
    for (;;) {
      const auto result = player.Until<NotifyRoomModeSettleMsg>().FightResult;
      if (result->TargetUserId == player.UserId()) return result->Ranking;
    }
  };
  const int32_t bens = told(ben), cats = told(cat);
  // Ben goes first and gets the third place, Cat goes later and gets the second.
  EXPECT_EQ(std::pair(bens, cats), std::pair(3, 2));
  auto last = ann->Until<NotifyRoomModeSettleMsg>().FightResult;
  while (!last->BattleEnded) last = ann->Until<NotifyRoomModeSettleMsg>().FightResult;
  std::map<int32_t, int32_t> places;
  // Collected by player, so that the check does not depend on the order of the lines.
  for (const auto& line : last->Results) places[line->GetUserId()] = line->Ranking;
  EXPECT_EQ(places[ben.UserId()], bens);
  EXPECT_EQ(places[cat.UserId()], cats);
}

// An idler's table still stands after he is put out: he hears of each who finishes after him, and at the end his own
// settlement again with everyone's lines, even when the last of the others leave before it is settled. One who has
// gone into another fight, or whose connection has ended, hears no more of this one; nor does one who was away as he
// went out, and had no table up.
TEST_F(PvpFightTest, AnIdlerPutOutHearsTheRestOfTheRaceUntilHeGoesElsewhere) {
  // What Ben does around the time he is put out. In the first two cases he must hear the rest of
  // the race, in the other three nothing more of it.
  enum class Then { StaysOnHisTable, SeesTheOthersLeave, GoesIntoALevel, ComesBackOnANewConnection, WasAway };
  for (const auto& [then, name] : {std::pair{Then::StaysOnHisTable, "Ben stays on his table"},
                                   std::pair{Then::SeesTheOthersLeave, "the others leave it unsettled"},
                                   std::pair{Then::GoesIntoALevel, "Ben goes into a level"},
                                   std::pair{Then::ComesBackOnANewConnection, "Ben comes back on a new connection"},
                                   std::pair{Then::WasAway, "Ben was away as he went out, and comes back"}}) {
    SCOPED_TRACE(name);
    Serve(BriskFights(), {{"ChessboardDefines.json", R"({"Rules_Beginner": {"AFKTimeOut": 2}})"}});
    // Optional, so that some cases can replace Ben with a new connection midway.
    std::optional<FightFollower> ben(std::in_place, *server, "Ben");
    FightFollower cat(*server, "Cat");
    StartRoomFight(*ann, {&*ben, &cat});
    if (then == Then::WasAway) ben->Disconnect();
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    // Ann and Cat link 800 ms after the start, which renews their idle time while Ben's runs on,
    // so he alone is put out first.
    for (FightFollower* player : {&*ann, &cat}) ASSERT_EQ(player->Link(*player->FindMove()), EC::Success);

    Shared<TraditionalPvpFightResult> put;
    if (then == Then::WasAway) {
      // No notice reaches a player who is away, so his going is read from Ann's copy of the fight,
      // which the sync messages keep current. Only then does he come back.
      const auto contexts = ann->Fight->FightContexts();
      const auto bens =
          *std::ranges::find_if(contexts, [&](const auto& one) { return one->UserId() == ben->UserId(); });
      while (!bens->IsAFK()) ann->Until<ClientSyncUpdateMsg>();
      ben.emplace(*server, "Ben");
    } else {
      put = ben->Until<NotifyRoomModeSettleMsg>().FightResult;
      ASSERT_EQ(put->TargetUserId, ben->UserId());
      ben->Until<NotifyQuitFightMsg>();
    }
    // Renews Cat's idle time, as the wait for Ben has used up much of it.
    ASSERT_EQ(cat.Link(*cat.FindMove()), EC::Success);
    if (then == Then::GoesIntoALevel) {
      ASSERT_EQ(ben->Do<StartFightRspMsg>(StartFightReqMsg{"Map_Orchard01"}).ErrorCode, EC::Success);
    }
    if (then == Then::ComesBackOnANewConnection) ben.emplace(*server, "Ben");
    ann->ClearBoard();
    if (then == Then::SeesTheOthersLeave) {
      // Nobody is left to settle the race, and its clock stops.
      Quit();
      // Shows that Cat is still playing when she leaves, so her line has to say escaped and not
      // completed.
      ASSERT_EQ(cat.Link(*cat.FindMove()), EC::Success);
      ASSERT_EQ(cat.Do<QuitFightRspMsg>(QuitFightReqMsg{}).ErrorCode, EC::Success);
      cat.Until<NotifyQuitFightMsg>();
    } else {
      cat.ClearBoard();
      // Ann may first hear of single players; the loop goes on to the settlement that ends the
      // battle.
      auto last = ann->Until<NotifyRoomModeSettleMsg>().FightResult;
      while (!last->BattleEnded) last = ann->Until<NotifyRoomModeSettleMsg>().FightResult;
    }

    if (then == Then::StaysOnHisTable || then == Then::SeesTheOthersLeave) {
      // Finds a player's line by id, whatever its place. It throws when there is none, since a
      // missing line would itself break what is tested.
      const auto lineOf = [](const TraditionalPvpFightResult& result, const FightFollower& player) {
        const auto found =
            std::ranges::find(result.Results, player.UserId(), &TraditionalPvpPlayerFightResult::GetUserId);
        if (found == result.Results.end()) throw std::runtime_error(Format("no line of {0}", player.UserId()));
        return **found;
      };
      // Ann's finish reaches Ben first, with Cat still playing, and his own settlement comes again
      // when the race is over.
      const auto finish = ben->Until<NotifyRoomModeSettleMsg>().FightResult;
      EXPECT_EQ(std::pair(finish->FightId, finish->TargetUserId), std::pair(put->FightId, ann->UserId()));
      EXPECT_FALSE(finish->BattleEnded);
      EXPECT_TRUE(lineOf(*finish, *ann).CompletedBattle && lineOf(*finish, *ann).UnerasedAllCells);
      EXPECT_FALSE(lineOf(*finish, cat).CompletedBattle);

      const auto end = ben->Until<NotifyRoomModeSettleMsg>().FightResult;
      EXPECT_EQ(std::pair(end->FightId, end->TargetUserId), std::pair(put->FightId, ben->UserId()));
      EXPECT_TRUE(end->BattleEnded);
      EXPECT_TRUE(lineOf(*end, *ann).CompletedBattle);
      if (then == Then::SeesTheOthersLeave) {
        EXPECT_TRUE(lineOf(*end, cat).Escaped && !lineOf(*end, cat).CompletedBattle);
      } else {
        EXPECT_TRUE(lineOf(*end, cat).CompletedBattle);
      }
      EXPECT_TRUE(lineOf(*end, *ben).IsAFK);
      // His place and score must equal those he was given when put out, however the others fared
      // since.
      EXPECT_EQ(std::tuple(end->Ranking, end->Score, end->Quitted), std::tuple(put->Ranking, put->Score, true))
          << "his own end is as he was told it";
    }
    // Asked after the end, so that whatever else came of the room's fight is in before the answer.
    ben->Do<StopFightMatchRspMsg>(StopFightMatchReqMsg{});
    // Notices still unread would be met on the way to that answer. For a Ben at his table this
    // means no third settlement, for the others none at all.
    EXPECT_THAT(ben->Heard, testing::Not(testing::Contains("NotifyRoomModeSettleMsg")));
    ann.reset();
    server.reset();
  }
}

}  // namespace
}  // namespace server
