/*
 * Drives the scrolling notice bar through the view manager and checks its queue, its spacing and
 * its place on the screen. Each broadcast goes through the static Show followed by a step of the
 * driver, and the tests then read the view back between further steps. The last test lays the bar
 * over the lobby, a dialog and the chat at three window sizes, and expects CoveredIn to report
 * nothing beneath it.
 */
#include <gmock/gmock.h>

#include "client/chat/ChatController.h"
#include "client/screens/chat/UIChatView.h"
#include "client/screens/notice/UIGameNoticeShowView.h"
#include "client/ui/Views.h"
#include "models/social/Chat.h"
#include "serialisation/social/ChatMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Chat.h"
#include "views/Lobby.h"
#include "views/Notice.h"
#include "views/VIP.h"

namespace client {
namespace {

// The broadcast bar, fed as the reaction to the server's notices of the kind `System` feeds it.
struct GameNoticeScreen : support::ScreenTest {
  void Broadcast(const std::string& text) {
    UIGameNoticeShowView::Show(1, text);
    driver.Step();
  }
  // Dereferences the view at once, so a notice must have been broadcast before this is called.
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
  // Three notices were sent: one is moving and the other two make up the queue.
  EXPECT_EQ(Bar().InFlight(), 1);
  EXPECT_EQ(Bar().Waiting(), 2u);  // they wait their turn
  Pass(400);
  Photograph("UISystemBroadcastView");

  std::vector<std::string> seen;
  // Polls at most 60 times with Pass(250) between, and stops early once the bar closes. The IsOpen
  // check after the loop tells a bar that closed from a loop that ran out.
  for (int second = 0; second < 60 && IsOpen(); ++second) {
    for (const auto& text : driver.Texts("UISystemBroadcastView/m_items")) {
      // A text stays on screen over several polls, so only its first sighting is kept; the list
      // then holds the order of appearance.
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
  // Held through the loop, so that the same item is measured before and after each step.
  const auto item = driver.Get("UISystemBroadcastView/m_items").GetComponentsInChildren<UIGameNoticeItem>().at(0);
  while (Bar().Waiting() > 0) {
    const float before = item->Moved();
    driver.Step();
    // The step that empties the queue is the one that launched "Second". By then "First" must have
    // moved its own width plus Gap: an item 200 wide has to be at 200 + Gap or beyond.
    if (Bar().Waiting() == 0) {
      EXPECT_GE(item->Moved(), item->GetNode().Size().x + UIGameNoticeItem::Gap);
    }
    // Ends the test if the item stalls; the loop would otherwise wait forever for the queue to
    // empty.
    ASSERT_GT(item->Moved(), before);
  }
  EXPECT_EQ(Bar().InFlight(), 2);
}

// Wherever it scrolls, the bar hides nothing that a player reads or presses: not the lobby's name, balances and
// missions, not the chat's first line, nor a dialog or the name and balances beneath it, in any shape of window.
TEST_F(GameNoticeScreen, TheBarCoversNothingOfTheScreenBeneath) {
  // The controller is a shared instance, so the UnInit at the end of the test pairs with this
  // call.
  ChatController::Instance().Init();
  auto line = New<ChatMessage>();
  line->ChatType = ChatType::World;
  line->Sender->UserId = 201;
  line->Sender->NickName = "Ash";
  line->Content = "Anyone up for a race?";
  line->ContentType = ChatMessageContentType::Text;
  Deliver(ReceiveChatMessageMsg{line});
  // Looks the node up on each call, because the rectangle changes with the window's size.
  const auto bar = [this] { return driver.Get("UISystemBroadcastView/bar").WorldRect(); };
  // Only the first element names std::pair; the others take the type deduced from it. 1333x750 and
  // 800x450 are both about 16:9, and 1024x768 is 4:3.
  for (const auto& [width, height] : {std::pair{1333, 750}, {1024, 768}, {800, 450}}) {
    driver.Resize(width, height);
    Open(views::UILobbyView);
    Broadcast("Double coins this weekend");
    Pass(500);
    SCOPED_TRACE(Format("the lobby at {0}x{1}", width, height));
    EXPECT_THAT(CoveredIn("UILobbyView", bar()), testing::IsEmpty());
    Photograph(Format("UISystemBroadcastView-lobby-{0}x{1}", width, height));

    UIViewManager::ShowView(views::UIVIPFirstPayView);
    Pass(800);
    SCOPED_TRACE("under a dialog");
    EXPECT_THAT(CoveredIn("UIVIPFirstPayView", bar()), testing::IsEmpty());
    for (const char* shown : {"myHead", "power", "coins", "diamonds"})  // beneath it, there being no room beside it
      EXPECT_FALSE(bar().Overlaps(driver.Get(std::string("UILobbyView/") + shown).WorldRect())) << shown;
    Photograph(Format("UISystemBroadcastView-dialog-{0}x{1}", width, height));
    UIViewManager::HidView(views::UIVIPFirstPayView);

    UIViewManager::ShowView<UIChatView>(views::UIChatView)->SetType(UIChatView::ChatViewType::cvtWorld, 0);
    Pass(800);
    // Traces last until the round ends, so a failure here prints those of the lobby and the dialog
    // as well.
    SCOPED_TRACE("the chat");
    // The rectangles streamed after the expectation are evaluated only when it fails.
    EXPECT_THAT(CoveredIn("UIChatView", bar()), testing::IsEmpty())
        << bar().Min.y << ".." << bar().Max.y << " " << bar().Min.x << ".." << bar().Max.x << " name "
        << driver.Get("UIChatView/worldMsgList/nickname/_nicknameLabel").WorldRect().Min.y << ".."
        << driver.Get("UIChatView/worldMsgList/nickname/_nicknameLabel").WorldRect().Max.y << " x "
        << driver.Get("UIChatView/worldMsgList/nickname/_nicknameLabel").WorldRect().Min.x << " cw "
        << driver.Get("UIChatView/worldMsgList/nickname/_nicknameLabel").Get("contentWidth").AsNumber();
    Photograph(Format("UISystemBroadcastView-chat-{0}x{1}", width, height));
    UIViewManager::HidAllView();
    Settle();
  }
  ChatController::Instance().UnInit();
}

}  // namespace
}  // namespace client
