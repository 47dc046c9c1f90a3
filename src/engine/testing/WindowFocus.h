#pragma once

namespace engine {

// Gives the desktop's focus to the game's window, or takes it to no window, as the player's desktop would.
void SetWindowFocused(bool focused);

}  // namespace engine
