#pragma once

#include "client/ui/views/UIBaseView.h"

namespace client {

// Hands a web page to the browser and shows its address with a Copy: a player whose machine opens no browser, or
// opens it behind the game, still sees where the page is.
class UILinkDialogView : public UIBaseView {
 public:
  static void OpenLink(const std::string& title, const std::string& url);

 private:
  void OnClickCopy();

  Ref<Label> m_labUrl;
};

}  // namespace client
