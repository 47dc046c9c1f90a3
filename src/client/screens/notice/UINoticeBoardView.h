#pragma once

#include "client/ui/views/UIBaseView.h"

namespace client {

class UINoticeBoard;

// The game notices, in the lobby.
class UINoticeBoardView : public UIBaseView {
 public:
  // Queues the view as a pop-up, when the configuration forces notices and one is due.
  static void ShowGameNoticeView();

 private:
  void Display() override;

  Ref<UINoticeBoard> _uINoticeBoard;
};

}  // namespace client
