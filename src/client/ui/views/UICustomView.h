#pragma once

#include "client/ui/views/UIBaseView.h"

namespace client {

// Hosts other views in two containers: one for the view in front, one for the rest.
class UICustomView : public UIBaseView {
 public:
  void OpenView(UIBaseView& view, Action onStart = {}, Action onComplete = {});
  void CloseView(UIBaseView& view, Action onStart = {}, Action onComplete = {});

 private:
  Ref<Node> m_EnableRoot;
  Ref<Node> m_CurrentRoot;
  Ref<Node> m_current;
};

}  // namespace client
