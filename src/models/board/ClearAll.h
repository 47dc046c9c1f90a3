#pragma once

namespace models {

// For a pooled object, whose next user must not meet the subscribers of the last.
template <class... Events>
void ClearAll(Events&... events) {
  (events.Clear(), ...);
}

}  // namespace models
