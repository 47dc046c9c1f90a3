/*
 * Reports the screen's size from Qt and adds the modes listed by the kernel.
 */
#include "engine/services/Display.h"

#include <QGuiApplication>
#include <QScreen>
#include <filesystem>
#include <fstream>

namespace engine::Display {

bool Exists() { return qGuiApp && QGuiApplication::platformName() != "offscreen"; }

PixelSize ScreenSize() {
  const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
  // Qt's size is in logical units: 1280 by 720 at a ratio of 1.5 gives 1920 by 1080.
  const QSize size = screen ? screen->size() * screen->devicePixelRatio() : QSize(0, 0);
  return {size.width(), size.height()};
}

std::vector<PixelSize> Modes() {
  if (!qGuiApp) return {};
  std::vector<PixelSize> modes{ScreenSize()};
  if (!Exists()) return modes;
  std::error_code ignored;
  // With the error code, a missing folder gives an empty loop instead of an exception; an entry
  // without a `modes` file adds nothing either.
  for (const auto& connector : std::filesystem::directory_iterator("/sys/class/drm", ignored)) {
    std::ifstream list(connector.path() / "modes");
    for (std::string line; std::getline(list, line);)
      if (PixelSize mode; std::sscanf(line.c_str(), "%5dx%5d", &mode.Width, &mode.Height) == 2) modes.push_back(mode);
  }
  return modes;
}

}  // namespace engine::Display
