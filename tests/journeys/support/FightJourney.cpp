/*
 * Plays fights by clicking cells on the open board and watching the fight's state for the outcome.
 * LinkPair makes one move: it waits for a pair, taps both cells, and waits for an answer;
 * ClearBoard repeats this until the battle is over. The fight comes from FightManager, whose
 * controller is empty outside a fight, so methods that use it directly belong after AwaitBattle.
 */
#include "journeys/support/FightJourney.h"

#include "appcore/fight/FightManager.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "client/ui/views/UIViewManager.h"
#include "models/fight/FightStateId.h"

namespace support {

using namespace client;

// Needs a running fight; IsBattleOver and AwaitState test the controller first.
IFightController& FightJourney::Fight() { return *FightManager::Instance().Controller(); }

PVEFightController& FightJourney::Level() { return *FightManager::Instance().Controller().As<PVEFightController>(); }

// No controller counts as over, so loops and waits also end when the fight has gone.
bool FightJourney::IsBattleOver() {
  const auto& fight = FightManager::Instance().Controller();
  return !fight || fight->MyContext()->CompletedBattle() || fight->MyContext()->BattleEnded();
}

// Throws when no fight view is open, as at(0) finds an empty list.
CellCheckerboard& FightJourney::Board() const {
  return *UIViewManager::Layer(UIFormType::NormalUp)
              .GetComponentsInChildren<BaseLineFightView>()
              .at(0)
              ->MyCheckerboard();
}

void FightJourney::StartMatch(const std::string& mapName, const std::string& viewName) {
  FightMatchManager::Instance().StartQuickMatch(mapName);
  AwaitBattle(viewName);
}

void FightJourney::AwaitBattle(const std::string& viewName) {
  AwaitView(viewName);
  AwaitState(PVPFightStateId::RelaxedBattlingState);
}

void FightJourney::AwaitState(int32_t stateId) {
  Await([&] { return FightManager::Instance().Controller() && Fight().StateId() == stateId; },
        Format("state {0}", stateId));
}

// Gives the first pair whose two cells are both in the window, or nothing when the grid is not
// there yet or every pair is out of sight.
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

bool FightJourney::Looks(const LineCell& cell, const char* property) const {
  return Board().CellCtrller()->GetCellItemUI(cell.LinePoint())->GetNode().Get(property).AsBool();
}

void FightJourney::LinkPair() {
  Await([&] { return IsBattleOver() || (!IsCovered() && FindMove()); }, "a move");
  if (IsBattleOver()) return;
  // No frame has passed since the wait found a move, so there still is one.
  const LineCellPair move = *FindMove();
  // The same cell by its id in the fight's own grid, where a change of HP shows that the link was
  // accepted.
  const auto confirmed = Fight().MyLineGrid()->GetCell(move.EndCell->Id());
  const int32_t hitPoints = confirmed->HP();
  Subscriptions scope;
  bool isRefused = false;
  Fight().OnConnectLineCell.Add(&scope, [&](int32_t errorCode) { isRefused |= errorCode != 0; });
  Tap(*move.StartCell);
  Tap(*move.EndCell);
  // Accepted, refused or overtaken by the battle's end; a refusal is no failure, and ClearBoard
  // simply tries again.
  Await([&] { return isRefused || confirmed->HP() != hitPoints || IsBattleOver(); }, "the answer to a link", 10);
}

void FightJourney::ClearBoard() {
  while (!IsBattleOver()) LinkPair();
}

void FightJourney::Escape(const std::string& view) {
  Click(view + "/quit");
  Answer();
  AwaitClosed(view);
  Await([] { return !FightManager::Instance().Controller(); }, "the fight to end");
}

std::vector<Ref<BasePropsItem>> FightJourney::SkillButtons() const {
  return driver->Get("skillOperationPnl").GetComponentsInChildren<BasePropsItem>();
}

BasePropsItem& FightJourney::ButtonOf(const std::string& skillName) const {
  for (const auto& item : SkillButtons()) {
    if (item->Skill()->Define()->Name == skillName) return *item;
  }
  throw std::out_of_range(skillName);
}

}  // namespace support
