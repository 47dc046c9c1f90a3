#include <gmock/gmock.h>

#include "client/screens/notice/UIGameNoticeShowView.h"
#include "client/ui/Views.h"
#include "support/client/ScreenTest.h"
#include "views/Notice.h"

namespace client {
namespace {

// The broadcast bar, fed as the reaction to the server's notices of the kind `System` feeds it.
struct GameNoticeScreen : support::ScreenTest {
  void Broadcast(const std::string& text) {
    UIGameNoticeShowView::Show(1, text);
    driver.Step();
  }
  UIGameNoticeShowView& Bar() const {
    return *UIViewManager::GetView<UIGameNoticeShowView>(views::UISystemBroadcastView);
  }
  bool IsOpen() const { return UIViewManager::ViewIsShow(views::UISystemBroadcastView); }
};

TEST_F(GameNoticeScreen, NoticesScrollOnceEachInTheirOrderAndTheBarClosesAfterTheLast) {
  Broadcast("Maintenance tonight");
  Broadcast("Double coins this weekend");
  Broadcast("Have fun");
  ASSERT_TRUE(IsOpen());
  EXPECT_EQ(Bar().InFlight(), 1);
  EXPECT_EQ(Bar().Waiting(), 2u);  // they wait their turn
  Pass(400);
  Photograph("UISystemBroadcastView");

  std::vector<std::string> seen;
  for (int second = 0; second < 60 && IsOpen(); ++second) {
    for (const auto& text : driver.Texts("UISystemBroadcastView/m_items")) {
      if (!text.empty() && std::ranges::find(seen, text) == seen.end()) seen.push_back(text);
    }
    Pass(250);
  }
  EXPECT_THAT(seen, testing::ElementsAre("Maintenance tonight", "Double coins this weekend", "Have fun"));
  EXPECT_FALSE(IsOpen());

  Broadcast("Back again");  // a closed bar opens afresh
  EXPECT_EQ(Bar().InFlight(), 1);
  EXPECT_EQ(Bar().Waiting(), 0u);
}

TEST_F(GameNoticeScreen, TheNextNoticeFollowsOnlyOnceTheOneBeforeHasClearedTheGap) {
  Broadcast("First");
  Broadcast("Second");
  const auto item = driver.Get("UISystemBroadcastView/m_items").GetComponentsInChildren<UIGameNoticeItem>().at(0);
  while (Bar().Waiting() > 0) {
    const float before = item->Moved();
    driver.Step();
    if (Bar().Waiting() == 0) {
      EXPECT_GE(item->Moved(), item->GetNode().Size().x + UIGameNoticeItem::Gap);
    }
    ASSERT_GT(item->Moved(), before);
  }
  EXPECT_EQ(Bar().InFlight(), 2);
}

}  // namespace
}  // namespace client
