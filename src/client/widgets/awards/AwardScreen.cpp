/*
 * Keeps one process-wide award screen behind an interface, so that code which gives awards needs
 * no knowledge of the screen that draws them.
 */
#include "client/widgets/awards/AwardScreen.h"

#include <stdexcept>

namespace client {

namespace {

// Built on first use, so installing works even while other static objects are still being
// initialised.
Shared<IAwardScreen>& InstalledScreen() {
  static Shared<IAwardScreen> screen;
  return screen;
}

}  // namespace

bool IAwardScreen::Install(Shared<IAwardScreen> screen) {
  InstalledScreen() = std::move(screen);
  return true;
}

IAwardScreen& IAwardScreen::Installed() {
  const Shared<IAwardScreen>& screen = InstalledScreen();
  if (!screen) throw std::logic_error("No screen presents awards");
  return *screen;
}

}  // namespace client
