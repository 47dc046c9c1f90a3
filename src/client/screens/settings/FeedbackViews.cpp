#include "appcore/account/PlayerController.h"
#include "client/screens/settings/SettingsTexts.h"
#include "client/ui/Views.h"

namespace client {

// Sends the makers a suggestion.
class UIAdviceView : public UIBaseView {
 protected:
  ComplainReason m_reason = ComplainReason::Advice;

 private:
  void OnClickCommit() {
    const std::string text = m_input->Text();
    PlayerController& players = PlayerController::Instance();
    if (!text.empty()) Request(players.OnComplain, players.Complain(0, m_reason, text), [this] { Sent(); });
  }

  void OnClickClose() override {
    m_input->SetText("");
    Close();
  }

  void Sent() {
    OnClickClose();
    HintUtility::ShowHint(Language::ThankYouForReport());
  }

  Ref<TextField> m_input;
};

// The same form, with a choice of what went wrong.
class UIBugReportView : public UIAdviceView {
 public:
  UIBugReportView() { m_reason = ComplainReason::Other; }

 private:
  void SetReason(ComplainReason reason) { m_reason = reason; }
};

COMPONENT(UIAdviceView, m_input, OnClickCommit);
COMPONENT(UIBugReportView, SetReason);

}  // namespace client
