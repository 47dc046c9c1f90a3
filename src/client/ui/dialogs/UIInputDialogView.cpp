/*
 * Shows the input view with a title, hint and length limit, and holds the callback until the
 * player confirms or closes. Answer then hands over the typed text with the outcome.
 */
#include "client/ui/dialogs/UIInputDialogView.h"

#include "client/ui/text/Language.h"
#include "client/ui/views/UIViewManager.h"
#include "engine/Ui.h"
#include "views/Common.h"

namespace client {

COMPONENT(UIInputDialogView, m_hint, m_input, OnClickComfirm);

void UIInputDialogView::ShowDialog(const std::string& title, const std::string& hint, Callback callback,
                                   int characterLimit) {
  const auto dialog = UIViewManager::ShowView<UIInputDialogView>();
  if (!dialog) return;
  dialog->m_callback = std::move(callback);
  // An empty title becomes the usual confirm caption.
  dialog->GetNode().Set("title", title.empty() ? Language::Confirm() : title);
  dialog->m_hint->SetText(hint);
  dialog->m_input->SetLimit(characterLimit);
  dialog->m_input->Focus();
}

// A question that closed unanswered, with the screen under it, leaves neither its text nor its asker.
void UIInputDialogView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  m_callback = {};
  m_input->SetText("");
}

void UIInputDialogView::Answer(bool confirmed) {
  const auto callback = std::exchange(m_callback, {});
  // Text and callback are both taken before closing, because DoResetOpening empties them; read
  // afterwards, the text could be blank.
  const std::string text = m_input->Text();
  Close();
  if (callback) callback(confirmed, text);
}

}  // namespace client
