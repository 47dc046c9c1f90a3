/*
 * Fills the card and closes it on request or after a time.
 */
#include "client/ui/hints/UIDrawerHintView.h"

#include "client/ui/views/UIViewManager.h"
#include "engine/Ui.h"
#include "views/Common.h"

namespace client {

COMPONENT(UIDrawerHintView, _title, _hint, _image);

void UIDrawerHintView::ShowHint(const std::string& title, const std::string& text, const SpriteRef& picture,
                                int durationMs) {
  const auto view = UIViewManager::ShowView<UIDrawerHintView>();
  if (!view) return;
  view->_title->SetText(title);
  view->_hint->SetText(text);
  view->_image->SetSprite(picture);
  // Without a picture the image is switched off, and a later card with one switches it on again.
  view->_image->SetActive(static_cast<bool>(picture));
  // A lasting card shown 2 seconds into a card of 3000 ms would otherwise vanish after 1 second.
  view->CancelDelayedCalls();
  if (durationMs > 0) view->CallAfter(durationMs / 1000.0, HideHint);
}

void UIDrawerHintView::HideHint() {
  if (const auto view = UIViewManager::GetView(views::UIDrawerHintView)) view->Close();
}

}  // namespace client
