/*
 * A view that adds one slider, through which callers show progress.
 */
#pragma once

#include "client/ui/views/UIBaseView.h"

namespace client {

class UILoadingSceneView : public UIBaseView {
 public:
  void SetProgress(float value, float maximum);

 private:
  Ref<Slider> _progress;
};

}  // namespace client
