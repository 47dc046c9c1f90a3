#pragma once

#include "client/ui/views/UIBaseView.h"

namespace client {

// Tells a minor about the limits on their play time.
class UIAntiAddictionHintView : public UIBaseView {
 public:
  static void Confirm(const std::string& description, bool showRemainingTime, Action onConfirm = {});

 private:
  void OnClickComfirm();

  Ref<Label> _descriptionText;
  Ref<Node> _remainingTime;
  Ref<Label> _remainingTimeText;
  Action m_callback;
};

}  // namespace client
