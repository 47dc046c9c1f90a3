#pragma once

#include "engine/services/Display.h"

// Window sizes that take 70 % of the screen's height.
namespace appcore::ScreenResolution {

using Szie2D = PixelSize;

inline constexpr float HeightPercent = 0.7f;

// Read once, and kept for the run.
const Szie2D& ScreenSize();
// 9:16 and 16:9.
Szie2D GetVerticalScreenSize(const Szie2D& screen = ScreenSize());
Szie2D GetHorizontalScreenSize(const Szie2D& screen = ScreenSize());

}  // namespace appcore::ScreenResolution
