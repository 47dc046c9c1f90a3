/*
 * Passes a value and its maximum straight on to the `_progress` slider.
 */
#include "client/ui/views/UILoadingSceneView.h"

#include "engine/Ui.h"

namespace client {

COMPONENT(UILoadingSceneView, _progress);

void UILoadingSceneView::SetProgress(float value, float maximum) { _progress->SetProgress(value, maximum); }

}  // namespace client
