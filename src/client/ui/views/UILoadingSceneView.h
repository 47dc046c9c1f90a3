#pragma once

#include "client/ui/views/UIBaseView.h"

namespace client {

class UILoadingSceneView : public UIBaseView {
 public:
  static constexpr const char* VIEW_NAME = "UILoadingSceneView";

  void SetProgress(float value, float maximum);

 private:
  Ref<Slider> _progress;
};

}  // namespace client
