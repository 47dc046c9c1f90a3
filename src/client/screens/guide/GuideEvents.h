#pragma once

#include "common/core/Event.h"

namespace client {

// What the tutorial tells the scene that holds the screens.
struct GuideEvents {
  // The tutorial has ended while the lobby shows, once a sign-in: the lobby's pop-ups, which waited for it, are due.
  static inline Event<> OnLobbyPopUpsDue;
};

}  // namespace client
