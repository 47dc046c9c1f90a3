#pragma once

#include "client/ui/views/UIBaseView.h"

namespace client {

// A help page. Its text may have markup.
class UITextDialogView : public UIBaseView {
 public:
  static void ShowTextDialog(const std::string& title, const std::string& text);

 private:
  Ref<Label> m_labText;
  Ref<ScrollView> m_page;
};

}  // namespace client
