#pragma once

#include "client/ui/views/UIBaseView.h"

namespace client {

class UIBubbleHint;

// A bubble above all views. It closes at the next press anywhere, or after a positive `autoCloseMs`.
class UIBubbleHintView : public UIBaseView {
 public:
  static void ShowBubbleHint(NodeRef target, const std::string& text, int autoCloseMs = 0);
  static void ShowBubbleAward(NodeRef target, const std::string& awardName, int autoCloseMs = 0);
  static void CloseBubble();

 private:
  static void Show(NodeRef target, const std::string& text, int autoCloseMs, const std::string& atlasName,
                   const std::string& spriteName);

  void DoInit() override;

  Ref<UIBubbleHint> m_BubbleHint;
};

}  // namespace client
