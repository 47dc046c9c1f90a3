#pragma once

#include "client/ui/views/UIBaseView.h"

namespace engine {
class VideoPlayer;
}

namespace client {

class UIVideoDialogView : public UIBaseView {
 public:
  // The address goes behind the live configuration's `VideoUrl`.
  static void ShowVideoDialog(const std::string& title, const std::string& address);

 private:
  void DoInit() override;
  void OnClickPlay();
  void ShowStatus(bool loading, bool failed);

  Ref<VideoPlayer> m_VP;
  Ref<Node> m_loading;
  Ref<Node> m_failure;
};

}  // namespace client
