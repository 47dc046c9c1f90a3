/*
 * Prepares a list of views one by one on a repeating timer. `m_built` outlasts a stop, so the next
 * `Start` goes on from there.
 */
#include "client/ui/views/ScreensAhead.h"

#include "client/ui/views/UIBaseView.h"
#include "client/ui/views/UIViewManager.h"

namespace client {

namespace {
constexpr int64_t BuildEvery = 250;
}  // namespace

void ScreensAhead::Start(UIBaseView& screen) {
  m_screen = &screen;
  if (m_built < m_views.size()) m_timer.Every(BuildEvery, &screen, [this] { Next(); });
}

void ScreensAhead::Next() {
  if (m_built == m_views.size() || !m_screen->IsShown()) return m_timer.Stop();
  UIViewManager::Prepare(*m_views[m_built++]);
}

}  // namespace client
