#pragma once

namespace client {

// The scene "Lobby", which lasts from the end of loading to the exit, as the code beneath its controller sees it.
struct LobbyScene {
  // The screens' helpers are up; before and after, what arrives can only wait or be noted.
  static inline bool IsInited = false;
};

}  // namespace client
