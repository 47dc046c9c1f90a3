/*
 * Delivers a window activation for the stage's window, or for none, and returns once it is
 * handled.
 */
#include "engine/testing/WindowFocus.h"

#include <qpa/qwindowsysteminterface.h>

#include "engine/scene/detail/Stage.h"

namespace engine {

void SetWindowFocused(bool focused) {
  QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
      focused ? &Stage::Current().Window() : nullptr);
}

}  // namespace engine
