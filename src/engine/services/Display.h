#pragma once

#include <vector>

#include "common/core/Namespaces.h"

namespace engine {

struct PixelSize {
  int Width = 0;
  int Height = 0;

  bool operator==(const PixelSize&) const = default;
};

namespace Display {

// False without an application, and in a headless one, which leaves the user's desktop alone.
bool Exists();
// Of the primary screen; 0 by 0 without an application.
PixelSize ScreenSize();
// The modes that the kernel lists for the connected monitors, and the present one. A size may repeat.
std::vector<PixelSize> Modes();

}  // namespace Display
}  // namespace engine
