/*
 * Shows a title and a text in a shared view, scrolled to the start.
 */
#include "client/ui/dialogs/UITextDialogView.h"

#include "client/ui/views/UIViewManager.h"
#include "engine/Ui.h"
#include "views/Common.h"

namespace client {

COMPONENT(UITextDialogView, m_labText, m_page);

void UITextDialogView::ShowTextDialog(const std::string& title, const std::string& text) {
  const auto dialog = UIViewManager::ShowView<UITextDialogView>();
  if (!dialog) return;
  dialog->GetNode().Set("title", title);
  dialog->m_labText->SetText(text);
  // Without this, a new text could appear at the offset where the last one was left.
  dialog->m_page->SetScrollOffset({});
}

}  // namespace client
