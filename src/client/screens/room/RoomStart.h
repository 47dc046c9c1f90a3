#pragma once

#include "common/core/Event.h"

namespace client {

// The room's start button, which the results' "play again" presses too: the owner starts the room's fight, or the
// match of a room that plays against others; anyone else gets ready, or no longer ready. `owner` waits for the answer.
void PressRoomStart(const common::Object& owner);

}  // namespace client
