#pragma once

#include "client/fight/settlement/ResultFacts.h"
#include "client/ui/views/UIViewManager.h"
#include "models/fight/results/LastStandModeFightResult.h"

namespace appcore {
class FightReplayPlayer;
}

// What follows the first result view, which the fight's own view opens, and the roads out of the results back to the
// screens around the fight. A view takes its result, a `Shared` of the settlement's own type, through its `SetData`,
// so that a road that hands it another type does not compile.
namespace client {

// Who did best, alone or in teams as the map has it.
Ref<UIBaseView> OpenMVPSettlementView(const PvpResult& result);
// The step after the best players' view: the dropped coins, unless the week's limit leaves nothing to double.
void ShowDropPointStep(const PvpResult& result);
Ref<UIBaseView> OpenPersonalFightResultView(const PvpResult& result);

// Whether the player, whose part of the race is over, may watch the others play on: not on a map with props, nor once
// the race has ended, by this result or by what came after it, or the player has left it.
bool CanWatchTheRest(const TraditionalPvpFightResult& result);
// The spectator's view of the race, which has run for that long; a toast once the race has gone.
void WatchTheRest(TimeSpan spentTime);

// The spectator's view and the replay's stand above the results, in the fight's replay folder, which installs how each
// opens as the program starts. Both throw while nothing is installed, and are empty when the view cannot be opened.
using SpectateRoad = Ref<UIBaseView> (*)(TimeSpan spentTime);
using ReplayRoad = Ref<UIBaseView> (*)(const Shared<FightReplayPlayer>& player);
bool InstallSpectateRoad(SpectateRoad road);
bool InstallReplayRoad(ReplayRoad road);
Ref<UIBaseView> OpenSpectateView(TimeSpan spentTime);
Ref<UIBaseView> OpenFightReplayView(const Shared<FightReplayPlayer>& player);

// The ways on from a result that the fight has left: to the lobby, or into another fight, which is the room's, a fun
// solo match's or, for a ranked one, the open season's.
void BackToLobby();
void MatchAgain(bool isRanked);

// Keeps the latest classic settlement, which may be newer than the player's own, for the views of all players.
class TraditionalPVPFightResultShow : public Singleton<TraditionalPVPFightResultShow> {
 public:
  PvpResult FightResult;

  void Init();
  void UnInit();

  void ShowAllPlayers() const;
  // A chain: a broken record, the personal view, all players.
  static void Show(const PvpResult& result);
};

// The chains, in which the closing of one view opens the next: score, division, the best three, details.
namespace ShowLastStandFightReusltHelper {
void Show(const Shared<LastStandModeFightResult>& result);
}
namespace ShowTraditionalRankModeFightReusltHelper {
void Show(const PvpResult& result);
}

}  // namespace client
