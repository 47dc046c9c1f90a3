/*
 * Splits a board too wide for one view into strips and lets the player move between them. The
 * panel takes the strip count from the board, asks the fight controller for a change and moves its
 * toggles when the controller announces the outcome, so that a click and a hot key take the same
 * path. The bubble reads the cell controller alone, and is only as fresh as its last Refresh.
 */
#include "client/fight/fight/board/Subfields.h"

#include "client/fight/fight/FightTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/hints/UIBubbleHintView.h"
#include "client/ui/input/GameInputEventController.h"
#include "models/data/boards/LineGridFileDefine.h"

namespace client {

COMPONENT(MultipleSubfieldPieceSelectorBubble, _targetIcon);
COMPONENT(CheesboardSubfieldCtrllerPnl, _toggles, OnCheck);

// Both ends are inclusive and count from 0. With 32 columns in 3 strips the width is 10, which
// gives 0 to 9, 10 to 19 and 20 to 31. The strip count must not be 0.
std::pair<int32_t, int32_t> SubfieldColumns(int32_t colCount, int32_t subfieldCount, int32_t index) {
  const int32_t width = colCount / subfieldCount;
  return {index * width, (index + 1 == subfieldCount ? colCount : (index + 1) * width) - 1};
}

void MultipleSubfieldPieceSelectorBubble::Refresh(const CellController& cells) {
  const Ref<CellItem>& target = cells.FirstTarget();
  SetActive(target && !cells.IsInWindow(target->CellData()->LinePoint()));
  // A missing target hides the bubble too, so this return also keeps the lines below from reading
  // through null.
  if (!ActiveSelf()) return;
  const LinePoint point = target->CellData()->LinePoint();
  GetNode().Set("atLeft", cells.PositionOf(point).x < cells.GetNode().Position().x);
  GetNode().Set("row", point.Row);
  _targetIcon->SetSprite(target->IconSprite());
}

void CheesboardSubfieldCtrllerPnl::Init(IFightController& fightController) {
  UnInit();
  m_fightController = &fightController;
  m_count = fightController.LineGridFileDefine()->SubfieldCount;
  if (m_count < 2) return;
  SetActive(true);
  for (int32_t index = 0; const auto& toggle : _toggles) toggle->SetActive(index++ < m_count);
  ShowIndex(fightController.MyContext()->SubfieldIndex());
  UIBubbleHintView::ShowBubbleHint(this, Language::BigMapSwitchTips());

  m_whileBound.Add(fightController.OnChangeSubfieldIndex, this, [this](int32_t errorCode, int32_t index) {
    ShowIndex(errorCode == EC::Success ? m_fightController->MyContext()->SubfieldIndex() : index);
  });
  using enum GameOperationType;
  // The three keys are bound whatever the strip count; on a board of two strips, OnCheck drops the
  // third.
  for (int32_t index = 0; const auto operation : {SwitchSubfieldTo0, SwitchSubfieldTo1, SwitchSubfieldTo2})
    GameInputEventController::Instance().RegisterCmd(operation, &m_whileBound,
                                                     [this, strip = index++] { OnCheck(strip); });
}

void CheesboardSubfieldCtrllerPnl::UnInit() {
  m_whileBound.Clear();
  m_fightController.Reset();
  SetActive(false);
}

void CheesboardSubfieldCtrllerPnl::OnCheck(int32_t index) {
  if (m_fightController && index < m_count && index != m_fightController->MyContext()->SubfieldIndex())
    Request(m_whileBound, m_fightController->OnChangeSubfieldIndex, m_fightController->ChangeSubfieldIndex(index),
            [] {});  // the answer shows itself, above
}

void CheesboardSubfieldCtrllerPnl::ShowIndex(int32_t index) {
  // Set without notifying, so that showing the current strip does not count as a new choice by the
  // player.
  if (index >= 0 && index < std::ssize(_toggles)) _toggles[static_cast<size_t>(index)]->SetIsOnWithoutNotify(true);
}

}  // namespace client
