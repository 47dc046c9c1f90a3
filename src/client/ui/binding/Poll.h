#pragma once

#include "engine/scene/Component.h"

namespace client {

Routine Repeat(int64_t milliseconds, Action action);

// Calls the handler now, and at that interval until the widget's node becomes inactive. Call it in `OnEnabled`.
template <class Owner, class Callable>
void PollWhileActive(int64_t milliseconds, Owner* widget, Callable handler) {
  widget->StartRoutine(Repeat(milliseconds, Bind(widget, std::move(handler))));
}

}  // namespace client
