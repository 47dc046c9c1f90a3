/*
 * Fills the shared question view and keeps the asker's callback until a button answers. Both
 * buttons end in Answer, which closes the view before it runs the callback with true or false.
 */
#include "client/ui/dialogs/ConfirmDialogView.h"

#include "client/ui/text/Language.h"
#include "client/ui/views/UIViewManager.h"
#include "engine/Ui.h"
#include "views/Common.h"

namespace client {

COMPONENT(ConfirmDialogView, m_message, m_confirm, m_cancel, OnClickComfirm, OnClickCancel);

void ConfirmDialogView::Confirm(const std::string& message, std::function<void(bool)> callback, bool showCancel,
                                const std::string& confirmCaption, const std::string& cancelCaption) {
  const auto dialog = UIViewManager::ShowView<ConfirmDialogView>(views::UIConfirmDialogView);
  // If the view can't be shown, the callback is dropped without being called.
  if (!dialog) return;
  dialog->m_callback = std::move(callback);
  dialog->m_message->SetText(message);
  dialog->m_confirm->SetText(confirmCaption.empty() ? Language::Confirm() : confirmCaption);
  dialog->m_cancel->SetText(cancelCaption.empty() ? Language::Cancel() : cancelCaption);
  dialog->m_cancel->SetActive(showCancel);
}

void ConfirmDialogView::CloseDialog() { UIViewManager::HidView(views::UIConfirmDialogView); }

void ConfirmDialogView::Answer(bool confirmed) {
  // Emptied before the call, so a callback that asks the next question can store its own here and
  // not lose it.
  const auto callback = std::exchange(m_callback, {});
  Close();
  if (callback) callback(confirmed);
}

}  // namespace client
