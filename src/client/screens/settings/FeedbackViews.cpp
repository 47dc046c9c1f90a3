/*
 * Sends the player's text with a reason through PlayerController, and closes with thanks from the
 * request's callback. Both forms share this path and differ in m_reason, which the commit reads.
 */
#include "appcore/managers/social/PlayerController.h"
#include "client/screens/settings/SettingsTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"

namespace client {

// Sends the makers a suggestion.
class UIAdviceView : public UIBaseView {
 protected:
  ComplainReason m_reason = ComplainReason::Advice;

  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    m_input->SetText("");
  }

 private:
  void OnClickCommit() {
    const std::string text = m_input->Text();
    // Trim serves only this test for blank input; the text goes out as typed.
    if (Trim(text).empty()) return HintUtility::ShowHint(Language::FeedbackEmpty());
    PlayerController& players = PlayerController::Instance();
    Request(players.OnComplain, players.Complain(0, m_reason, text), [this] { Sent(); });
  }

  void Sent() {
    Close();
    HintUtility::ShowHint(Language::ThankYouForReport());
  }

  Ref<TextField> m_input;
};

// The same form, with a choice of what went wrong.
class UIBugReportView : public UIAdviceView {
  void DoResetOpening() override {
    UIAdviceView::DoResetOpening();
    // Set again on each opening, or the reason picked last time would stay while the toggle shows
    // the default one.
    m_reason = ComplainReason::Other;
    other->SetIsOnWithoutNotify(true);
  }

  void SetReason(ComplainReason reason) { m_reason = reason; }

  Ref<Toggle> other;  // the reason that a report starts with
};

COMPONENT(UIAdviceView, m_input, OnClickCommit);
COMPONENT(UIBugReportView, other, SetReason);

}  // namespace client
