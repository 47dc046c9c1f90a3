#pragma once

#include <vector>

#include "client/ui/views/ViewName.h"
#include "common/timers/Timer.h"

namespace client {

class UIBaseView;

// The screens behind a screen's buttons that take longest to build: they are built, closed, while the player looks at
// that screen, one every quarter of a second, so that they open within a frame or two. Each one built costs memory
// for as long as the game runs, so a screen names only those that its own buttons lead to.
class ScreensAhead {
 public:
  explicit ScreensAhead(std::vector<const ViewName*> views) : m_views(std::move(views)) {}

  // From the screen's `DoOpenComplete`; the building stops while the screen is not shown.
  void Start(UIBaseView& screen);

 private:
  void Next();

  std::vector<const ViewName*> m_views;
  UIBaseView* m_screen = nullptr;
  Timer m_timer;
  size_t m_built = 0;
};

}  // namespace client
