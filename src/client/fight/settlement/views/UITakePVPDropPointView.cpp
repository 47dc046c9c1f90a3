/*
 * Counts up the coins dropped, takes the doubling and then leads on to the personal result.
 * SetData comes first, since the handlers read the result and the player's own line from it. A
 * fight that has ended is quit before the personal view opens, so that view waits for the quit
 * notification; otherwise it opens at once.
 */
#include "client/fight/settlement/views/UITakePVPDropPointView.h"

#include "appcore/fight/FightManager.h"
#include "client/fight/settlement/views/ResultRoads.h"
#include "client/platform/ads/SettleOffer.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/awards/DropItems.h"

namespace client {

COMPONENT(UITakePVPDropPointView, _pointAmount, _adTakeBtn, OnClickContinue);

void UITakePVPDropPointView::SetData(const PvpResult& result) {
  m_result = result;
  m_me = MyLineOf(*m_result);
  _pointAmount->Play(0, m_me->DroppedPoint, m_countSeconds);
  _adTakeBtn->OfferDoubleDrop(m_me->DroppedPoint > 0 && IsBelowWeeklyLimit(m_me->PlayerInfo));
}

void UITakePVPDropPointView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  m_wantsToQuit = false;
}

void UITakePVPDropPointView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  WhileOpen(_adTakeBtn->OnGranted, this, &UITakePVPDropPointView::OnDoubled);
  WhileOpen(FightManager::Instance().OnAfterNotifyQuitFight, this, [this] {
    if (m_wantsToQuit) ShowPersonalView();
  });
}

void UITakePVPDropPointView::OnDoubled() {
  m_me->UseDounblePoint = true;
  // Counts on from the amount already on show; DroppedPoint itself stays undoubled, and
  // CreditedPoints works out the new total.
  _pointAmount->Play(m_me->DroppedPoint, CreditedPoints(m_me->DroppedPoint, true, *m_me->PlayerInfo), m_countSeconds);
  // With 0.7 seconds of counting and 1 of rest, the view goes on by itself after 1.7 seconds. A
  // tap before that cancels this call, so the fight is not quit twice.
  CallAfter(m_countSeconds + _closeAfterAnimaComplete, [this] { OnClickContinue(); });
}

void UITakePVPDropPointView::OnClickContinue() {
  CancelDelayedCalls();
  const auto& fight = FightManager::Instance().Controller();
  // An early finisher stays in the fight, to watch it from the table of all players; leaving it later pays.
  if (!fight || !m_result->BattleEnded) return ShowPersonalView();
  // Kept for the quit notification: without the flag, a quit that this view did not ask for would
  // open the personal view too.
  m_wantsToQuit = Request(fight->OnQuit, fight->Quit(), [] {});
}

void UITakePVPDropPointView::ShowPersonalView() {
  Close();
  OpenPersonalFightResultView(m_result);
}

}  // namespace client
