#pragma once

#include "engine/scene/Component.h"

namespace client {

// A speech bubble that follows a target, on its side towards the centre of the screen unless the other side covers
// fewer of the controls of the target's view: the layout `Views/Common/UIBubbleHint`, which a screen places last among
// its children, hidden. While a dialog stands in front of the target's view, it waits unseen beneath it.
class UIBubbleHint : public Component {
 public:
  // The player has pressed somewhere, and that has hidden the bubble.
  Event<> OnDismissed;

  // The text may have markup. It stays until it is hidden, unless `autoCloseMs` is positive.
  void ShowBubble(NodeRef target, const std::string& text, int autoCloseMs = -1, const std::string& atlasName = {},
                  const std::string& spriteName = {});
  void HideBubble() { SetActive(false); }
  void RefreshPos();

 private:
  void OnEnabled() override;
  void OnDisabled() override { CancelDelayedCalls(); }
  void OnPressedAnywhere();
  // Hides it while a dialog covers its target, and shows it again once none does.
  void FollowDialogs();
  bool IsCovered() const;
  void Cover(bool covered);
  void PlaceAt(const Rect& target, Vec2 pivot);
  int32_t CoveredControls() const;

  Ref<Node> _pointTransform;
  Ref<Node> _bubbleTransform;
  Ref<Label> _guideText;
  Ref<Image> _icon;
  bool _bHideOnClickAnywhere = true;

  Ref<Node> m_target;
  bool m_covered = false;

  static constexpr float DialogClosing = 0.3F;  // seconds
};

}  // namespace client
