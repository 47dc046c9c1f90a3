/*
 * Registers the component, whose state lives in its node's `flowing` property.
 */
#include "client/ui/effects/SetFlowTexMaterial.h"

#include "engine/scene/Binding.h"

namespace client {

COMPONENT(SetFlowTexMaterial);

}  // namespace client
