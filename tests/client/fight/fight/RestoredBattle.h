#pragma once

#include <functional>

#include "common/timers/ServerTimestamp.h"
#include "models/account/PlayerInfo.h"
#include "models/fight/FightStateId.h"
#include "models/player/Player.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/fight/RestoreMessages.h"
#include "support/client/ScreenTest.h"
#include "support/models/TestBoard.h"

namespace client {

// A battle of the player against one rival, restored by the server in its relaxed phase, on a fight's real view.
struct RestoredBattle : support::ScreenTest {
  static constexpr int32_t Rival = Me + 1;

  // `replacements` stand in for shipped tables, by file name.
  explicit RestoredBattle(std::map<std::string, std::string> replacements = {})
      : ScreenTest(New<models::Player>(), std::move(replacements)) {}

  static Shared<LineGrid> Board(int32_t side) {
    const support::TestBoard drawn{"......", ".abba.", "......"};
    auto board = New<LineGrid>();
    board->SyncId.Set(side * 1000);
    board->RowCount.Set(drawn->RowCount());
    board->ColCount.Set(drawn->ColCount());
    board->GridLayout = Grid<int64_t>(drawn->RowCount(), drawn->ColCount());
    board->DestroyableCellsMaxCount.Set(drawn->DestroyableCellsCount());
    for (const auto& original : drawn->Cells.Values()) {
      const auto cell = original->Snapshot();
      cell->SyncId.Set(board->Id() + 1 + static_cast<int64_t>(board->Cells.size()));
      if (!cell->IsEmpty()) cell->CardDefineName.Set(cell->CardDefineName() == "a" ? "Face01" : "Face02");
      board->GridLayout(cell->LinePoint().Row, cell->LinePoint().Col) = cell->Id();
      board->Cells.Add(cell->Id(), cell);
    }
    return board;
  }

  // One more player, alone on his side, whose team has 4 pieces to clear.
  static void AddPlayer(PVPRestoreFightSyncData& data, int32_t side, int32_t userId, const std::string& name,
                        int64_t idleDeadline) {
    const auto context = New<PVPFightContext>();
    context->SyncId.Set(userId);
    context->UserId.Set(userId);
    context->Union.Set(side);
    context->OperateDeadlineTimestamp.Set(idleDeadline);
    context->PlayerInfo = New<PlayerInfo>();
    context->PlayerInfo->UserId = userId;
    context->PlayerInfo->NickName = name;
    data.Contexts.push_back(context);
    const auto team = New<FightTeam>();
    team->SyncId.Set(side);
    team->Union.Set(side);
    team->InitialTotalDestroyablePieceCount.Set(4);
    data.FightTeams.push_back(team);
    data.LineGrids[side] = Board(side);
  }

  // The player's idle deadline is that far off; `adjust` changes what the server restores before it is delivered.
  void Begin(const std::string& map, const std::string& view, int64_t idleMillisecondsLeft,
             const std::function<void(PVPRestoreFightSyncData&)>& adjust = {}) {
    Deliver(NotifyStartFightMsg{map});
    Open(view);
    auto data = New<PVPRestoreFightSyncData>();
    data->LineGridName = "Board_Picnic";
    data->StateId = PVPFightStateId::RelaxedBattlingState;
    data->RemainingTime = 60'000;
    data->EnableAFKTimeOut = true;
    data->AFKTimeOut = 45'000;
    const int64_t deadline = (ServerTimestamp::Instance().NowInMilliseconds() + idleMillisecondsLeft) / 1000;
    AddPlayer(*data, 1, Me, "Ann", deadline);
    AddPlayer(*data, 2, Rival, "Rex", deadline);
    if (adjust) adjust(*data);
    Deliver(PVPRestoreSyncDataMsg{data});
    Settle();
  }
};

}  // namespace client
