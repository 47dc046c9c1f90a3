/*
 * Shows a bubble in a view of its own, which closes itself when a press hides the bubble or its
 * time runs out.
 */
#include "client/ui/hints/UIBubbleHintView.h"

#include "client/ui/hints/UIBubbleHint.h"
#include "client/ui/views/UIViewManager.h"
#include "common/config/DefineManager.h"
#include "engine/scene/Binding.h"
#include "models/economy/AwardDefine.h"
#include "views/Common.h"

namespace client {

COMPONENT(UIBubbleHintView, m_BubbleHint);

void UIBubbleHintView::DoInit() {
  m_BubbleHint->OnDismissed.Add(this, [this] { Close(); });
}

void UIBubbleHintView::ShowBubbleHint(NodeRef target, const std::string& text, int autoCloseMs) {
  Show(target, text, autoCloseMs, {}, {});
}

void UIBubbleHintView::ShowBubbleAward(NodeRef target, const std::string& awardName, int autoCloseMs) {
  const auto award = DefineManager::Instance().GetDefine<AwardDefine>(awardName);
  if (!award) return;
  // An award with `Name` "Coin", no display name and an amount of 50 reads "Coin 50", with the 50
  // in red.
  const std::string& name = award->DisplayName.empty() ? award->Name : award->DisplayName;
  Show(target, Format("{0} <color=#FF0000>{1}</color>", name, award->Amount), autoCloseMs, award->SpriteAtlas,
       award->Icon);
}

void UIBubbleHintView::CloseBubble() { UIViewManager::HidView(views::UIBubbleHintView); }

void UIBubbleHintView::Show(NodeRef target, const std::string& text, int autoCloseMs, const std::string& atlasName,
                            const std::string& spriteName) {
  const auto view = UIViewManager::ShowView<UIBubbleHintView>();
  if (!view) return;
  // The -1 keeps the bubble from timing itself out: that would hide the bubble without raising
  // `OnDismissed`, and leave the view open. The view keeps the time instead.
  view->m_BubbleHint->ShowBubble(target, text, -1, atlasName, spriteName);
  // The time-out of an earlier bubble would otherwise close this one.
  view->CancelDelayedCalls();
  if (autoCloseMs > 0) view->CallAfter(autoCloseMs / 1000.0, [view] { view->Close(); });
}

}  // namespace client
