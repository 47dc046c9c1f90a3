/*
 * Opens an address in the browser, then shows it in a dialog from which it can be copied. An empty
 * address is logged and goes no further.
 */
#include "client/ui/dialogs/UILinkDialogView.h"

#include "client/ui/hints/HintUtility.h"
#include "client/ui/text/Language.h"
#include "client/ui/views/UIViewManager.h"
#include "common/core/log/Logger.h"
#include "engine/Ui.h"
#include "engine/services/Desktop.h"
#include "views/Common.h"

namespace client {

COMPONENT(UILinkDialogView, m_labUrl, OnClickCopy);

void UILinkDialogView::OpenLink(const std::string& title, const std::string& url) {
  if (url.empty()) return Logger::LogWarning("A link without an address was not opened");
  // Comes before the dialog, so the browser is asked even if the view can't be shown.
  Desktop::OpenUrl(url);
  const auto dialog = UIViewManager::ShowView<UILinkDialogView>();
  if (!dialog) return;
  dialog->GetNode().Set("title", title);
  dialog->m_labUrl->SetText(url);
}

void UILinkDialogView::OnClickCopy() {
  Desktop::SetClipboardText(m_labUrl->Text());
  HintUtility::ShowHint(Language::LinkCopied());
}

}  // namespace client
