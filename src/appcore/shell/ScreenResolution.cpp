#include "appcore/shell/ScreenResolution.h"

#include "common/core/Numbers.h"

namespace appcore::ScreenResolution {
namespace {

Szie2D WithAspect(const Szie2D& screen, float aspect) {
  const int32_t height = TruncateToInt(screen.Height * HeightPercent);
  return {TruncateToInt(height * aspect), height};
}

}  // namespace

const Szie2D& ScreenSize() {
  static const Szie2D size = Display::ScreenSize();
  return size;
}

Szie2D GetVerticalScreenSize(const Szie2D& screen) { return WithAspect(screen, 0.5625f); }
Szie2D GetHorizontalScreenSize(const Szie2D& screen) { return WithAspect(screen, 1.7777778f); }

}  // namespace appcore::ScreenResolution
