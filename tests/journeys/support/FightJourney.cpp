#include "journeys/support/FightJourney.h"

#include "appcore/fight/FightManager.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "client/ui/views/UIEffectSceneView.h"
#include "client/ui/views/UIViewManager.h"
#include "models/fight/FightStateId.h"

namespace support {

using namespace client;

IFightController& FightJourney::Fight() { return *FightManager::Instance().Controller(); }

bool FightJourney::IsBattleOver() {
  const auto& fight = FightManager::Instance().Controller();
  return !fight || fight->MyContext()->CompletedBattle() || fight->MyContext()->BattleEnded();
}

CellCheckerboard& FightJourney::Board() const {
  return *UIViewManager::Layer(UIFormType::NormalUp)
              .GetComponentsInChildren<BaseLineFightView>()
              .at(0)
              ->MyCheckerboard();
}

void FightJourney::StartMatch(const std::string& mapName, const std::string& viewName) {
  FightMatchManager::Instance().StartQuickMatch(mapName);
  AwaitView(viewName);
  AwaitState(PVPFightStateId::RelaxedBattlingState);
}

void FightJourney::AwaitState(int32_t stateId) {
  Await([&] { return FightManager::Instance().Controller() && Fight().StateId() == stateId; },
        Format("state {0}", stateId));
}

std::optional<LineCellPair> FightJourney::FindMove() const {
  LineGrid::PairList moves;
  if (Board().LineGrid()) Board().LineGrid()->DetectConnectCellPair(0, &moves);
  const CellController& cells = *Board().CellCtrller();
  for (const LineCellPair& move : moves) {
    if (cells.IsInWindow(move.StartCell->LinePoint()) && cells.IsInWindow(move.EndCell->LinePoint())) return move;
  }
  return std::nullopt;
}

void FightJourney::Tap(const LineCell& cell) { driver->ClickAt(Board().CellCtrller()->PositionOf(cell.LinePoint())); }

void FightJourney::LinkPair() {
  const auto isCovered = [] {
    return UIViewManager::ViewIsShow(UIEffectSceneView::VIEW_NAME) || UIViewManager::IsFrozen();
  };
  Await([&] { return IsBattleOver() || (!isCovered() && FindMove()); }, "a move");
  if (IsBattleOver()) return;
  const LineCellPair move = *FindMove();
  const auto confirmed = Fight().MyLineGrid()->GetCell(move.EndCell->Id());
  const int32_t hitPoints = confirmed->HP();
  Subscriptions scope;
  bool isRefused = false;
  Fight().OnConnectLineCell.Add(&scope, [&](int32_t errorCode) { isRefused |= errorCode != 0; });
  Tap(*move.StartCell);
  Tap(*move.EndCell);
  Await([&] { return isRefused || confirmed->HP() != hitPoints || IsBattleOver(); }, "the answer to a link", 10);
}

void FightJourney::ClearBoard() {
  while (!IsBattleOver()) LinkPair();
}

}  // namespace support
