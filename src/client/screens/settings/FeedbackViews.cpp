#include "appcore/account/PlayerController.h"
#include "client/ui/Views.h"

namespace client {

// Sends the makers a suggestion.
class UIAdviceView : public UIBaseView {
 protected:
  ComplainReason m_reason = ComplainReason::Advice;

 private:
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    WhileOpen(PlayerController::Instance().OnComplain, this, &UIAdviceView::OnComplain);
  }

  void OnClickCommit() {
    const std::string text = m_input->Text();
    if (!text.empty()) WaitForAnswer(PlayerController::Instance().Complain(0, m_reason, text));
  }

  void OnClickClose() override {
    m_input->SetText("");
    Close();
  }

  void OnComplain(int32_t errorCode, ComplainReason, int32_t /*targetId*/) {
    if (!Answered(errorCode)) return;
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
