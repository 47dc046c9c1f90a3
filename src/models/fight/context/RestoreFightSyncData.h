#pragma once

#include "models/fight/context/FightTeam.h"
#include "models/fight/context/LastStandModeFightContext.h"
#include "models/fight/context/PVEFightContext.h"

namespace models {

class LineGrid;

// All that a client needs to enter a running fight, whatever its mode.
struct IFightSyncData {
  virtual ~IFightSyncData() = default;

  int32_t StateId{};
  int64_t RemainingTime{};  // milliseconds left in that state
  String LineGridName;
  SortedList<int32_t, Shared<LineGrid>> LineGrids;  // by union
  int64_t SeriousBattleStateDuration{};             // in seconds
  int32_t LayoutIndex{};
  List<Shared<FightTeam>> FightTeams;
  int64_t FightStartTimestamp{};  // Unix seconds on the server's clock

  // A new list on every call. Throws when the snapshot came without contexts.
  virtual std::vector<Shared<IFightContext>> FightContexts() const = 0;
};

template <class TContext>
struct BaseRestoreFightSyncData : IFightSyncData {
  List<Shared<TContext>> Contexts;

  std::vector<Shared<IFightContext>> FightContexts() const override {
    if (Contexts.IsAbsent()) throw std::invalid_argument("The fight's snapshot has no contexts.");
    return {Contexts.begin(), Contexts.end()};
  }
};

struct PVPRestoreFightSyncData : BaseRestoreFightSyncData<PVPFightContext> {
  bool EnableAFKTimeOut{};
  int32_t AFKTimeOut{};     // in milliseconds
  int32_t GridChooserId{};  // who chose the board; below 1 for nobody
  bool ChooserIsVip{};
  int32_t ChooserVipGrowth{};
  int32_t PieceCount{};
};

struct PVERestoreFightSyncData : BaseRestoreFightSyncData<PVEFightContext> {
  int64_t BattleDurationLimit{};
};

struct LastStandModeRestoreFightSyncData : BaseRestoreFightSyncData<LastStandModeFightContext> {};

}  // namespace models
