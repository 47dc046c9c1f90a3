#include "appcore/fight/FightManager.h"
#include "client/fight/settlement/views/ResultRoads.h"
#include "client/platform/ads/SettleOffer.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/awards/DropItems.h"

namespace client {

// The coins that the fight has dropped, and the offer to double them. Going on quits a fight that has ended, which
// pays them out.
class UITakePVPDropPointView : public UIBaseView {
 public:
  void CustomObjectAction(const std::any& value) override {
    m_result = std::any_cast<PvpResult>(value);
    m_me = MyLineOf(*m_result);
    _pointAmount->Play(0, m_me->DroppedPoint, m_countSeconds);
    _adTakeBtn->OfferDoubleDrop(m_me->DroppedPoint > 0 && IsBelowWeeklyLimit(m_me->PlayerInfo));
  }

 private:
  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    m_wantsToQuit = false;
  }

  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    WhileOpen(_adTakeBtn->OnGranted, this, &UITakePVPDropPointView::OnDoubled);
    WhileOpen(FightManager::Instance().OnAfterNotifyQuitFight, this, [this] {
      if (m_wantsToQuit) ShowPersonalView();
    });
  }

  void OnDoubled() {
    m_me->UseDounblePoint = true;
    _pointAmount->Play(m_me->DroppedPoint, CreditedPoints(m_me->DroppedPoint, true, *m_me->PlayerInfo), m_countSeconds);
    CallAfter(m_countSeconds + _closeAfterAnimaComplete, [this] { OnClickContinue(); });
  }

  void OnClickContinue() {
    CancelDelayedCalls();
    const auto& fight = FightManager::Instance().Controller();
    // An early finisher stays in the fight, to watch it from the table of all players; leaving it later pays.
    if (!fight || !m_result->BattleEnded) return ShowPersonalView();
    m_wantsToQuit = Request(fight->OnQuit, fight->Quit(), [] {});
  }

  void ShowPersonalView() {
    Close();
    OpenPersonalFightResultView(m_result);
  }

  Ref<UIDropCoinText> _pointAmount;
  Ref<SettleOffer> _adTakeBtn;
  float m_countSeconds = 0.7F;
  float _closeAfterAnimaComplete = 1;
  PvpResult m_result;
  Shared<PvpLine> m_me;
  bool m_wantsToQuit = false;
};

COMPONENT(UITakePVPDropPointView, _pointAmount, _adTakeBtn, OnClickContinue);

}  // namespace client
