#pragma once

#include "client/fight/settlement/ResultFacts.h"
#include "client/ui/views/UIBaseView.h"

namespace client {

class SettleOffer;
class UIDropCoinText;

// The coins that the fight has dropped, and the offer to double them. Going on quits a fight that has ended, which
// pays them out.
class UITakePVPDropPointView : public UIBaseView {
 public:
  void SetData(const PvpResult& result);

 private:
  void DoResetOpening() override;
  void DoOpenStart() override;
  void OnDoubled();
  void OnClickContinue();
  void ShowPersonalView();

  Ref<UIDropCoinText> _pointAmount;
  Ref<SettleOffer> _adTakeBtn;
  float m_countSeconds = 0.7F;
  float _closeAfterAnimaComplete = 1;
  PvpResult m_result;
  Shared<PvpLine> m_me;
  bool m_wantsToQuit = false;
};

}  // namespace client
