#include <gmock/gmock.h>

#include "client/fight/fight/RestoredBattle.h"
#include "client/ui/Views.h"
#include "views/Fight.h"

namespace client {
namespace {

using IdleWarning = RestoredBattle;

// As the idle time-out nears, a contest's table warns the player as a quick match does; until then it does not.
TEST_F(IdleWarning, AContestWarnsOfTheIdleTimeOutAsAQuickMatchDoes) {
  for (const auto& [map, view] :
       {std::pair("Map_Fun_Solo", views::UILinePVPFightView), std::pair("Map_Contest", views::LineContestFightView)}) {
    for (const int64_t left : {40'000, 10'000}) {
      SCOPED_TRACE(Format("{0}, {1} ms left", map, left));
      Begin(map, view, left);
      EXPECT_EQ(Showing(view.Text() + "/_afkCountdown") &&
                    driver.Get(view.Text() + "/_afkCountdown").Get("opacity").AsNumber() > 0,
                left == 10'000);
      if (left == 10'000) Photograph(view.Text() + "-idle");
      server.Deliver(NotifyQuitFightMsg{map});
      UIViewManager::HidAllView();
      Settle();
    }
  }
}

}  // namespace
}  // namespace client
