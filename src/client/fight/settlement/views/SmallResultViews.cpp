/*
 * Shows a ranked outcome as two pages behind one button, and a dropped box that goes away at the
 * next press. In the first, `SetData` resets the step counter and starts the stars' page; the
 * counter then decides whether a press turns the page or closes the view, and the button stays
 * locked while a page fades in or the stars climb.
 */
#include "client/fight/settlement/views/SmallResultViews.h"

#include "client/fight/settlement/ResultFacts.h"
#include "client/fight/settlement/widgets/DivisionClimb.h"
#include "client/ui/Views.h"
#include "engine/input/Input.h"
#include "engine/tween/NodeTweens.h"
#include "models/economy/drops/Box.h"
#include "models/progression/DivisionManager.h"

namespace client {

COMPONENT(CompetitionModeSettleView, _starClimb, _divisionClimb, _starPage, exp, gotoNextStepBtn,
          OnClickNextToDivision);

namespace {

constexpr float PageSeconds = 0.35F;

Tween ShowPage(Node& page) {
  page.SetActive(true);
  page.SetAlpha(0);
  // Ends a fade still running on the page, which would otherwise compete with the new one for the
  // alpha.
  Tweens::KillAllOf(&page);
  return Tweens::Fade(page, 1, PageSeconds);
}

}  // namespace
COMPONENT(UIDroppedBoxInfoView, _boxIcon, _boxDisplayName);

void CompetitionModeSettleView::SetData(bool isWin, int32_t divisionExp, int32_t expDelta) {
  GetNode().Set("won", isWin);
  m_divisionExp = divisionExp;
  m_expDelta = expDelta;
  m_step = 0;
  exp->SetText(ExpChangeText(expDelta));
  gotoNextStepBtn->SetInteractable(false);
  _divisionClimb->SetActive(false);
  _starClimb->Show(divisionExp);
  // Filled while still hidden, so that the second page fades in with the division from before the
  // fight.
  _divisionClimb->Show(divisionExp);
  ShowPage(*_starPage).OnComplete(this, [this] {
    _starClimb->Play(m_expDelta, [this] { gotoNextStepBtn->SetInteractable(true); });
  });
}

void CompetitionModeSettleView::OnClickNextToDivision() {
  if (m_step == 0) {
    m_step = 1;
    gotoNextStepBtn->SetInteractable(false);
    _starPage->SetActive(false);
    ShowPage(_divisionClimb->GetNode()).OnComplete(this, [this] {
      gotoNextStepBtn->SetInteractable(true);
      // The raw sum may leave the valid range: 10 points and a loss of 25 give -15, so it is
      // clamped before the two divisions are compared.
      const int32_t after = DivisionManager::Instance().ClampExp(m_divisionExp + m_expDelta);
      _divisionClimb->Announce(m_divisionExp, after);
    });
  } else if (m_step == 1) {
    // With the counter at 2, further presses while the view closes match neither branch.
    m_step = 2;
    Close();
  }
}

void CompetitionModeSettleView::DoCloseComplete() {
  // Reads back the flag that `SetData` put on the node, as the view keeps no member for it.
  PlaySettleSound(GetNode().Get("won").AsBool());
  UIBaseView::DoCloseComplete();
}

void UIDroppedBoxInfoView::SetData(const BoxDefine& box) {
  _boxIcon->SetSprite(SpriteAtlasHelper::GetSprite(SpriteAtlasHelper::CommonUI, box.Icon));
  _boxDisplayName->SetText(box.DisplayName);
}

// It hears the next press rather than look for one at every frame, so that the loop sleeps while it stands.
void UIDroppedBoxInfoView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  WhileOpen(Input::OnPointerPressed(), this, [this] { Close(); });
}

}  // namespace client
