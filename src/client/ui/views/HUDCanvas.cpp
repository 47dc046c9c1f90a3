/*
 * Publishes its own node as the static `HUDCanvasTransform` on creation.
 */
#include "client/ui/views/HUDCanvas.h"

#include "engine/Ui.h"

namespace client {

COMPONENT(HUDCanvas);

void HUDCanvas::OnCreated() { HUDCanvasTransform = &GetNode(); }

}  // namespace client
