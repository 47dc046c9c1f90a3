#include <gmock/gmock.h>

#include "common/bytes/TextCodes.h"
#include "common/records/Describe.h"
#include "common/records/Json.h"
#include "models/board/LinkChecker.h"
#include "models/fight/FightStateId.h"
#include "models/general/EC.h"
#include "models/player/PlayerInfo.h"
#include "models/progression/LineGridRace.h"
#include "models/progression/Mission.h"
#include "models/replay/ReplayRecord.h"
#include "network/web/HttpClient.h"
#include "serialisation/codec/MessagePackSerializer.h"
#include "serialisation/fight/BoardMessages.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/fight/LastStandMessages.h"
#include "serialisation/fight/SettleMessages.h"
#include "serialisation/fight/SkillMessages.h"
#include "serialisation/room/MatchMessages.h"
#include "support/models/ShippedTables.h"
#include "support/network/FightFollower.h"
#include "support/network/ServerProcess.h"

namespace server {
namespace {

using namespace PVPFightStateId;
using support::BriskFights;
using support::DescribeBoard;
using support::FightFollower;
using testing::ElementsAre;

struct DownloadedReplay {
  int32_t ErrorCode{};
  int64_t FightId{};
  std::string Data;
};
JSON_RECORD(DownloadedReplay, ErrorCode, FightId, Data);

struct PvpFightTest : testing::Test {
  using Overrides = std::map<std::string, std::string>;

  support::ShippedTables Tables;
  std::optional<support::ServerProcess> Server;
  std::optional<FightFollower> Ann;

  void Serve(Overrides overrides, Overrides more = {}) {
    overrides.merge(more);
    Server.emplace(overrides);
    Ann.emplace(*Server, "Ann");
  }

  // What Ann has heard, of those things.
  std::vector<std::string> HeardOf(const std::set<std::string>& things) const {
    auto heard = Ann->Heard;
    std::erase_if(heard,
                  [&](const std::string& thing) { return !things.contains(thing) && !thing.starts_with("State "); });
    return heard;
  }
  void Quit() {
    EXPECT_EQ(Ann->Do<QuitFightRspMsg>(QuitFightReqMsg{}).ErrorCode, EC::Success);
    Ann->Until<NotifyQuitFightMsg>();
  }
  int64_t SkillId(const std::string& name) const {
    for (const auto& [id, status] : Ann->Context()->PropsSkillsStatus) {
      if (status->DefineName() == name) return id;
    }
    throw std::runtime_error("Ann has no " + name);
  }

  HttpResponse Download(int64_t fightId, const std::string& token) const {
    HttpRequest request{Format("{0}/replay?id={1}", Server->Url("https"), fightId)};
    request.Headers.Set("Token", token);
    return HttpClient::SendAsync(request).Get();
  }
  void ExpectReplayEndsOnLastBoards(int64_t fightId) const {
    const Bytes bytes = Base64::Decode(ParseJson<DownloadedReplay>(Download(fightId, Ann->Token()).Body).Data);
    const auto records = MessagePackSerializer::Deserialize<List<ReplayRecord>>(bytes);
    EXPECT_EQ(records.at(0).RecordType, ReplayRecordType::PlayerEnterGame);
    EXPECT_EQ(records.back().RecordType, ReplayRecordType::BattleOver);
    std::map<int64_t, Shared<LineGrid>> byId, byUnion;
    for (const ReplayRecord& record : records) {
      const auto& [destroyed, born, moved] =
          std::tie(record.GridCellDestroyedInfo, record.GridCellReBornInfo, record.GridCellPosChangedInfo);
      if (record.LineGrid) byId[record.LineGrid->Id()] = byUnion[record.Union] = record.LineGrid;
      if (destroyed.LineGridId)
        byId.at(destroyed.LineGridId)->GetCell(destroyed.DestroyedCellId)->State.Set(LineCellState::Destroyed);
      if (born.LineGridId) born.LineCell->CopyPropertiesTo(*byId.at(born.LineGridId)->GetCell(born.LineCell->Id()));
      if (moved.Union) byUnion.at(moved.Union)->BatchExchangePosition(moved.ExchangesInfo, false, false);
    }
    // A replay has no record of a passing frost, and a fight may end under one.
    const auto thawed = [](const LineGrid& grid) {
      for (const auto& cell : grid.Cells.Values()) cell->State.Set(cell->State() & ~LineCellState::Frozen);
      return DescribeBoard(grid);
    };
    for (const auto& [side, grid] : Ann->Fight->LineGrids) EXPECT_EQ(thawed(*byUnion.at(side)), thawed(*grid));
  }
};

TEST_F(PvpFightTest, ACasualMatchRunsInOrderFromTheRequestToTheQuitNotice) {
  Serve(BriskFights());
  const int32_t coins = Ann->Player->Coin();
  Ann->StartMatch("Map_Fun_Solo");
  EXPECT_THAT(HeardOf({"NotifyStartFightMatchMsg", "NotifyFightMatchSuccessMsg", "NotifyStartFightMsg",
                       "PVPRestoreSyncDataMsg"}),
              ElementsAre("NotifyStartFightMatchMsg", "NotifyFightMatchSuccessMsg", "NotifyStartFightMsg",
                          "PVPRestoreSyncDataMsg", "State 2", "State 3"));
  ASSERT_EQ(Ann->Fight->LineGrids.size(), 6u);
  EXPECT_EQ(DescribeBoard(Ann->Board()), DescribeBoard(*Ann->Fight->LineGrids.at(6)));

  Ann->Link(*Ann->FindMove());
  if (!Ann->FindMove()) Ann->Until<NotifyStalemateChongLieMsg>();
  Ann->Link(*Ann->FindMove());
  EXPECT_THAT(HeardOf({"HP", "State", "ComboCount", "TotalDestroyedPieceCount", "NotifyConnectLineCellMsg",
                       "ConnectLineCellRspMsg"}),
              ElementsAre("HP", "State", "HP", "State", "ComboCount", "TotalDestroyedPieceCount",
                          "NotifyConnectLineCellMsg", "ConnectLineCellRspMsg"));

  Ann->ClearBoard();
  const auto result = Ann->Until<NotifyFunModeSettleMsg>().FightResult;
  Ann->UntilState(WaitFinalSettleState);
  EXPECT_THAT(HeardOf({"CompletedBattle", "NotifyPlayerCompleteFightMsg", "NotifyFunModeSettleMsg"}),
              ElementsAre("CompletedBattle", "NotifyPlayerCompleteFightMsg", "State 5", "State 6",
                          "NotifyFunModeSettleMsg", "State 20"));
  ASSERT_EQ(result->Results.size(), 6u);
  const auto line = result->Results[0];
  EXPECT_TRUE(result->IsWin && result->BattleEnded && Ann->Context()->BattleEnded());
  EXPECT_EQ(std::tuple(line->GetUserId(), line->PersonalErasedCellsCount, line->Score),
            std::tuple(Ann->UserId(), 48, 40));
  EXPECT_TRUE(line->PVPHonors.contains("Honor_DanTuZongJiLu"));

  const UseFightSettlePropsReqMsg doubling{"DoubleDrop"};
  EXPECT_EQ(Ann->Do<UseFightSettlePropsRspMsg>(doubling).ErrorCode, EC::Success);
  EXPECT_EQ(Ann->Do<UseFightSettlePropsRspMsg>(doubling).ErrorCode, EC::InvalidOperation);
  Quit();
  EXPECT_THAT(
      HeardOf({"Score", "NotifyFightAwardCompletedMsg", "QuitFightRspMsg", "NotifyQuitFightMsg"}),
      ElementsAre("State 21", "Score", "NotifyFightAwardCompletedMsg", "QuitFightRspMsg", "NotifyQuitFightMsg"));
  EXPECT_EQ(Ann->Player->Coin(), coins + 2 * line->DroppedPoint);
  EXPECT_GT(line->DroppedPoint, 0);
  EXPECT_EQ(Ann->Player->Boxes.Count(), 1);
  EXPECT_EQ(Ann->Player->MissionRecords.Find("Daily_Win")->Progress(), 1);
  EXPECT_EQ(Ann->Player->MissionRecords.Find("Unlock_Contests")->Progress(), 1);
  EXPECT_NE(Ann->Do<ReturnFightRspMsg>(ReturnFightReqMsg{}).ErrorCode, EC::Success);

  Ann->StartMatch("Map_Fun_Solo");
  Ann->ClearBoard();
  EXPECT_EQ(Ann->Until<NotifyFunModeSettleMsg>().FightResult->TopRaceRecord->Duration,
            line->SpentTime.TotalMilliseconds());
}

TEST_F(PvpFightTest, IllegalRequestsGetOnlyTheirAnswer) {
  Serve(BriskFights());
  EXPECT_EQ(Ann->Link({1, 2}), EC::NotFighting);
  for (const char* map : {"Nowhere", "Map_Room_1V1", "Map_Contest"})
    EXPECT_EQ(Ann->Do<StartFightQuickMatchRspMsg>(StartFightQuickMatchReqMsg{map}).ErrorCode, EC::InvalidArg);
  Ann->Send(StartFightQuickMatchReqMsg{"Map_Fun_Solo"});
  Ann->Until<NotifyStartFightMsg>();
  Ann->Restore();
  const EntityIdPair move = *Ann->FindMove();
  EXPECT_EQ(Ann->Link(move), EC::CurStateRejectConnectCell);
  Ann->Send(ReportStandbyMsg{});
  Ann->UntilState(RelaxedBattlingState);

  const LineGrid& board = Ann->Board();
  const LineCell& middle = board.CellAt({3, 4});
  const auto firstThat = [&](FunctionRef<bool(const LineCell&)> test) { return board.CellsWhere(test).at(0)->Id(); };
  const int64_t unlike =
      firstThat([&](const LineCell& cell) { return cell.Choosable() && !LinkChecker::IsPair(cell, middle); });
  const int64_t farTwin = firstThat([&](const LineCell& cell) {
    return std::abs(cell.LinePoint().Row - 3) + std::abs(cell.LinePoint().Col - 4) > 1 &&
           LinkChecker::IsPair(cell, middle);
  });
  const std::pair<EntityIdPair, int32_t> refused[] = {
      {{middle.Id(), middle.Id()}, EC::ChosenCellsNotIsPair},
      {{middle.Id(), unlike}, EC::ChosenCellsNotIsPair},
      {{middle.Id(), farTwin}, EC::PairCanNotBeConnect},
      {{middle.Id(), board.CellAt({0, 0}).Id()}, EC::CellCanNotBeChosen},
      {{middle.Id(), Ann->Fight->LineGrids.at(2)->CellAt({3, 4}).Id()}, EC::ChosenCellNotExist}};
  for (const auto& [pair, errorCode] : refused) {
    const auto answer = Ann->Do<ConnectLineCellRspMsg>(ConnectLineCellReqMsg{pair.StartCellId, pair.EndCellId});
    EXPECT_EQ(std::tuple(answer.ErrorCode, answer.StartCellId, answer.EndCellId),
              std::tuple(errorCode, pair.StartCellId, pair.EndCellId));
    EXPECT_EQ(Ann->Heard.size(), 1u);
  }
  Ann->Send(ReportStalemateMsg{1});
  Ann->Send(ReportReadyMsg{});
  const auto subfield = Ann->Do<ChangeSubfieldIndexRspMsg>(ChangeSubfieldIndexReqMsg{1});
  EXPECT_EQ(std::pair(subfield.ErrorCode, subfield.Index), std::pair(EC::InvalidArg, 0));
  EXPECT_EQ(Ann->Heard.size(), 1u);
  EXPECT_EQ(Ann->Do<StartFightQuickMatchRspMsg>(StartFightQuickMatchReqMsg{"Map_Fun_Solo"}).ErrorCode,
            EC::InvalidOperation);
  EXPECT_EQ(Ann->Do<UseFightSettlePropsRspMsg>(UseFightSettlePropsReqMsg{"DoubleDrop"}).ErrorCode,
            EC::InvalidOperation);
}

TEST_F(PvpFightTest, SkillsKeepToTheirCountsCoolDownsTargetsAndShields) {
  Serve(BriskFights("Board_Picnic", 3'600'000, R"({"RobotJoinInterval": 3600000})"),
        {{"RoomSchemes.json", R"({"Solo": {"TeamCount": 2}})"},
         {"PropsCardSlotUnlockConditions.json", "[{}, {}, {}, {}]"},
         {"Server/Newcomer.json", R"({"Cards": ["ChongLieCard", "DongJieCard", "WuDiCard", "ZhangAiCard"]})"}});
  FightFollower bob(*Server, "Bob");
  for (FightFollower* player : {&*Ann, &bob})
    player->Do<StartFightQuickMatchRspMsg>(StartFightQuickMatchReqMsg{"Map_Fun_Solo_Props"});
  for (FightFollower* player : {&*Ann, &bob}) player->StartBattle();
  Ann->UntilState(RelaxedBattlingState);
  const auto fire = [&](const auto& request) { return Ann->Do<FireSkillRspMsg>(request).ErrorCode; };
  const auto bobsShield = bob.Context()->PropsSkillsStatus.Values().at(2)->EntityId();

  EXPECT_EQ(fire(FireSkillReqMsg{bobsShield}), EC::SkillNotExist);
  EXPECT_EQ(fire(FireSkillReqMsg{SkillId("DongJie_1")}), EC::InvalidSkillTarget);
  EXPECT_EQ(fire(FireSkillToPlayerReqMsg{SkillId("DongJie_1"), Ann->UserId()}), EC::InvalidSkillTarget);
  EXPECT_EQ(fire(FireSkillReqMsg{SkillId("ChongLie_1")}), EC::Success);
  EXPECT_THAT(HeardOf({"NotifyGridBatchCellPosExchangeMsg", "FiredCount", "NotifyFireSkillMsg", "FireSkillRspMsg"}),
              ElementsAre("NotifyGridBatchCellPosExchangeMsg", "FiredCount", "NotifyFireSkillMsg", "FireSkillRspMsg"));
  EXPECT_EQ(fire(FireSkillReqMsg{SkillId("ChongLie_1")}), EC::PropsSkillInCdTime);

  EXPECT_EQ(fire(FireSkillToPlayerReqMsg{SkillId("ZhangAi_1"), bob.UserId()}), EC::Success);
  EXPECT_EQ(Ann->Fight->FightTeams[1]->TotalDestroyablePieceCount(), 52);
  EXPECT_EQ(fire(FireSkillToPlayerReqMsg{SkillId("ZhangAi_1"), bob.UserId()}), EC::PropsSkillCanFireCountIsZero);
  EXPECT_EQ(bob.Do<FireSkillRspMsg>(FireSkillReqMsg{bobsShield}).ErrorCode, EC::Success);
  EXPECT_EQ(fire(FireSkillToPlayerReqMsg{SkillId("DongJie_1"), bob.UserId()}), EC::TargetIsInvincible);

  bob.Do<QuitFightRspMsg>(QuitFightReqMsg{});
  bob.Until<NotifyQuitFightMsg>();
  EXPECT_THAT(bob.Heard, testing::Not(testing::Contains("BattleEnded")));
  const auto result = Ann->Until<NotifyFunModeSettleMsg>().FightResult;
  EXPECT_TRUE(result->IsWin && result->Results[1]->Escaped);
  ExpectReplayEndsOnLastBoards(result->FightId);
}

TEST_F(PvpFightTest, ADroppedConnectionRejoinsTheSameBoardAndALaterLayout) {
  Serve(BriskFights("Board_Moon"));
  Ann->StartMatch("Map_Fun_Solo");
  while (Ann->Fight->FightTeams[0]->LayoutIndex() == 0) {
    if (!Ann->FindMove()) Ann->Until<NotifyStalemateChongLieMsg>();
    Ann->Link(*Ann->FindMove());
  }
  const std::string before = DescribeBoard(Ann->Board());
  Ann.emplace(*Server, "Ann");
  EXPECT_EQ(Ann->Do<ReturnFightRspMsg>(ReturnFightReqMsg{}).MapName, "Map_Fun_Solo");
  Ann->Restore();
  EXPECT_EQ(std::pair(Ann->Fight->StateId, Ann->Fight->LayoutIndex),
            (std::pair<int32_t, int32_t>(RelaxedBattlingState, 1)));
  EXPECT_EQ(DescribeBoard(Ann->Board()), before);
  Ann->ClearBoard();
  EXPECT_EQ(Ann->Fight->FightTeams[0]->TotalDestroyedPieceCount(),
            Ann->Fight->FightTeams[0]->TotalDestroyablePieceCount());
}

TEST_F(PvpFightTest, RobotsFinishATeamFightWithSkillsOnARiverAndItsReplayEndsAlike) {
  Serve(BriskFights("Board_River", 30));
  Ann->StartMatch("Map_Fun_3V3_Props");
  const auto result = Ann->Until<NotifyFunModeSettleMsg>().FightResult;
  EXPECT_EQ(Ann->Fight->LineGrids.size(), 2u);
  EXPECT_TRUE(result->Results[0]->UnerasedAllCells);
  ExpectReplayEndsOnLastBoards(result->FightId);
  EXPECT_EQ(Download(result->FightId, "forged").Status, 401);
  EXPECT_EQ(ParseJson<DownloadedReplay>(Download(-1, Ann->Token()).Body).ErrorCode, EC::FightReplayDataNotFound);
}

TEST_F(PvpFightTest, AnIdlePlayerIsSettledAndPutOutWithNothing) {
  Serve(BriskFights(), {{"ChessboardDefines.json", R"({"Rules_Beginner": {"AFKTimeOut": 1}})"}});
  Ann->StartMatch("Map_Fun_Solo");
  Ann->Until<NotifyQuitFightMsg>();
  EXPECT_THAT(HeardOf({"IsAFK", "NotifyFunModeSettleMsg", "Score", "Coin"}),
              ElementsAre("State 2", "State 3", "IsAFK", "NotifyFunModeSettleMsg"));
}

TEST_F(PvpFightTest, ACancelledMatchStartsNoFight) {
  Serve(BriskFights("Board_Picnic", 3'600'000, R"({"RobotJoinInterval": 3600000})"));
  Ann->Do<StartFightQuickMatchRspMsg>(StartFightQuickMatchReqMsg{"Map_Fun_Solo"});
  EXPECT_EQ(Ann->Do<StopFightMatchRspMsg>(StopFightMatchReqMsg{}).ErrorCode, EC::Success);
  EXPECT_THAT(Ann->Heard, ElementsAre("NotifyStopFightMatchMsg", "StopFightMatchRspMsg"));
  EXPECT_EQ(Ann->Do<StopFightMatchRspMsg>(StopFightMatchReqMsg{}).ErrorCode, EC::InvalidOperation);
}

TEST_F(PvpFightTest, EverySecondRankedMatchIsALastStandInWhichAFullBoardIsOut) {
  Serve(BriskFights("Board_Picnic", 3'600'000, R"({"MinSpawnInterval": 1})"),
        {{"ChessboardDefines.json", R"({"Rules_LastStand": {"EnableLastStandModeSpawnerTime": 1500,
      "RandomSkillStartTime": 0, "LastStandFirstAttackCombo": 0, "LastStandModeSpawner": [
      {"FightingPlayersMaxPercent": 1, "ReadyDuration": 1, "SpawnSpeed": 1, "SpawnTimes": 4}]}})"}});
  Ann->StartMatch("Map_Competition_Solo");
  Ann->ClearBoard();
  EXPECT_EQ(Ann->Until<NotifyCompetitionModeSettleMsg>().FightResult->Score, 30);
  Quit();
  EXPECT_EQ(Ann->Player->DivisionExp(), 30);

  Ann->StartMatch("Map_Competition_Solo");
  ASSERT_TRUE(Ann->Context().As<LastStandModeFightContext>());
  const int32_t target = Ann->Until<NotifyLastStandAttackTargetsChangedMsg>().AttackTargetUnions[0];
  const auto hunt =
      Ann->Do<LastStandChangeAttackModeRspMsg>(LastStandChangeAttackModeReqMsg{LastStandAttackMode::Hunt});
  EXPECT_EQ(std::pair(hunt.ErrorCode, hunt.AttackMode), std::pair(EC::InvalidOperation, LastStandAttackMode::Random));
  const int64_t attack = Ann->Context()->PropsSkillsStatus.Values().at(1)->EntityId();
  const auto fired = Ann->Do<FireSkillRspMsg>(FireSkillToPlayerReqMsg{attack, -1});
  EXPECT_EQ(fired.TargetPlayerId, Ann->Fight->FightContexts().at(static_cast<size_t>(target - 1))->UserId());
  EXPECT_TRUE(Ann->Context()->PropsSkillsStatus.ContainsKey(attack)) << "it is removed only after the answer";
  Ann->Link(*Ann->FindMove());
  EXPECT_THAT(Ann->Heard, testing::Contains("NotifyLastStandLaunchAttackMsg"));

  const auto result = Ann->Until<NotifyLastStandSettleMsg>().FightResult;
  EXPECT_THAT(HeardOf({}), testing::IsSupersetOf({"State 7", "State 8"}));
  EXPECT_FALSE(Ann->Context()->PropsSkillsStatus.ContainsKey(attack));
  EXPECT_EQ(result->SimpleFightResults.size(), 12u);
  EXPECT_EQ(result->Ranking, 1) << "her one link left her the most room";
  EXPECT_THAT(result->DefeatedUnionsId, ElementsAre(target));
  Quit();
  EXPECT_EQ(Ann->Player->DivisionExp(), 60);

  Ann->StartMatch("Map_LastStand");
  EXPECT_EQ(Ann->Until<NotifyPlayerOutMsg>().UserId, Ann->UserId()) << "she is the first to be dealt to";
  EXPECT_EQ(Ann->Until<NotifyLastStandSettleMsg>().FightResult->Ranking, 12);
  Ann->UntilState(WaitFinalSettleState);
  Quit();
  EXPECT_EQ(Ann->Player->DivisionExp(), 45);
}

}  // namespace
}  // namespace server
