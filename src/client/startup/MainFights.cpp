// Fights begin on the server's word, whichever screen is open.
#include "appcore/fight/FightManager.h"
#include "appcore/managers/play/LineGridRaceManager.h"
#include "client/startup/Main.h"
#include "client/ui/Views.h"
#include "client/ui/views/UIEffectSceneView.h"
#include "views/Fight.h"

namespace client {
namespace {

// Null for a kind of fight that has none.
const ViewName* FightViewOf(const Map& map) {
  if (map.GameType == GameType::PVE) return &views::UILinePVEFightV2View;
  if (map.GameType != GameType::PVP) return nullptr;
  switch (map.GameMode) {
    case GameMode::Fun:
    case GameMode::Competition:
    case GameMode::Room:
      return &views::UILinePVPFightView;
    case GameMode::Contest:
      return &views::LineContestFightView;
    case GameMode::LastStand:
      return &views::UILastStandFightView;
    case GameMode::PvpGuide:
      return &views::UIGuideFightView;
    default:
      return nullptr;
  }
}

}  // namespace

void Main::FollowFights() {
  FightManager& fights = FightManager::Instance();
  fights.OnNotifyStartFight.Add(this, [] { UIEffectSceneView::Show(ShowFightView, 1); });
  fights.OnReturnFight.Add(this, OnReturnFight);
  // The fight may have set a record.
  fights.OnBeforeNotifyQuitFight.Add(this, [] { LineGridRaceManager::Instance().ClearAllCaches(); });
}

void Main::ShowFightView() {
  const auto& controller = FightManager::Instance().Controller();
  if (const ViewName* view = controller ? FightViewOf(*controller->Map()) : nullptr) UIViewManager::ShowView(*view);
}

}  // namespace client
