/*
 * Drives the shared dialogs, the waiting view, the toasts and the curtain as a player would: open,
 * let time pass, click, and look at what is shown. The cases lean on simulated time, so the
 * seconds given to `Advance` matter against the milliseconds or seconds given to the views.
 * `Settle` stands between an action and a check wherever a view has to finish opening or closing
 * first.
 */
#include "appcore/live/LiveController.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/dialogs/UIInputDialogView.h"
#include "client/ui/dialogs/UITextDialogView.h"
#include "client/ui/dialogs/UIVideoDialogView.h"
#include "client/ui/views/UIEffectSceneView.h"
#include "common/core/ScopeExit.h"
#include "engine/video/VideoPlayer.h"
#include "models/general/EC.h"
#include "support/client/ViewTest.h"
#include "views/Common.h"

namespace client {
namespace {

using testing::ElementsAre;
using DialogsTest = support::ViewTest;

TEST_F(DialogsTest, AnAnswerMayAskTheNextQuestion) {
  std::vector<bool> answers;
  // The second question is asked from within the answer to the first, so the dialog must be ready
  // for a new question while it is still handing out the old answer. If it closed itself after the
  // callback, it would take the second question down too.
  ConfirmDialogView::Confirm("Leave the match? It will count as a loss.", [&](bool first) {
    answers.push_back(first);
    ConfirmDialogView::Confirm(
        "Then play on!", [&](bool second) { answers.push_back(second); }, false, "Gladly");
  });
  Photograph(views::UIConfirmDialogView);
  driver.ClickText("Cancel");
  Settle();
  // The `false` in the second call leaves out Cancel, and the last argument replaces the words on
  // the confirming button.
  EXPECT_THAT(driver.Texts(views::UIConfirmDialogView), testing::IsSupersetOf({"Then play on!", "Gladly"}));
  EXPECT_FALSE(driver.Shows("Cancel"));
  driver.Click("m_confirm");
  Settle();
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIConfirmDialogView));
}

TEST_F(DialogsTest, TheInputDialogLimitsItsTextAndClosesEvenWithoutACallback) {
  std::string entered;
  UIInputDialogView::ShowDialog("Join a room", "Type the room's number.",
                                [&](bool confirmed, const std::string& text) { entered = confirmed ? text : "no"; });
  driver.Type("m_input", "123456789");
  Photograph(views::UIInputDialogView);
  driver.Click("UIInputDialogView/confirm");
  // Nine digits were typed and the field keeps the first seven.
  EXPECT_EQ(entered, "1234567");

  // The same view opens again, so the number typed before must be gone, and closing must cope with
  // a null callback.
  UIInputDialogView::ShowDialog("", "", nullptr);
  EXPECT_EQ(driver.Get<TextField>("m_input").Text(), "");
  Settle();
  driver.Click("UIInputDialogView/close");
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIInputDialogView));
}

TEST_F(DialogsTest, ALongHelpPageScrollsAndStartsAtItsTop) {
  std::string text;
  for (int i = 0; i < 9; ++i)
    text += "<color=#f59a1b>Links</color>\nJoin two matching cells with up to three lines.\n\n";
  UITextDialogView::ShowTextDialog("How to play", text);
  Photograph(views::UITextDialogView);
  auto& page = driver.Get<ScrollView>("m_page");
  // Vertical position 0 is the end of the page, whereas a scroll offset of 0 is its top. The page
  // is therefore moved to its end first, as the second opening would otherwise prove nothing.
  page.SetVerticalPosition(0);
  EXPECT_GT(page.ScrollOffset().y, 100);
  UITextDialogView::ShowTextDialog("Again", text);
  EXPECT_EQ(page.ScrollOffset().y, 0);
}

TEST_F(DialogsTest, OnlyTheLatestWaitTimesOut) {
  Waiting::ShowWhileLoading(3000);
  driver.Advance(1);
  Waiting::ShowWhileLoading();
  // Four seconds have passed since the first wait, whose 3000 ms would have run out by now. The
  // view still shows, so the second call replaced that time.
  driver.Advance(3);
  EXPECT_TRUE(driver.Find("PFBWaitingView/m_Effect"));
  Photograph(views::PFBWaitingView);
  // Blocking goes on in the same view but without the spinner. The wait of 500 ms after it then
  // ends within the second that follows.
  Waiting::BlockWhileLoading();
  EXPECT_FALSE(driver.Find("PFBWaitingView/m_Effect"));
  Waiting::ShowWhileLoading(500);
  driver.Advance(1);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::PFBWaitingView));
}

TEST_F(DialogsTest, EveryFailureIsToastedAndAShortfallOffersTheShop) {
  EXPECT_FALSE(ToastUnlessSuccess(EC::SendMsgFail));
  EXPECT_TRUE(ToastUnlessSuccess(EC::Success));
  EXPECT_FALSE(ToastUnlessSuccess(EC::CoinNotEnough));
  Settle();
  // Two toasts for three calls, because success adds none. The shortfall of coins also opens the
  // question about the shop, on top of its toast.
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::SendMsgFail), EC::ToString(EC::CoinNotEnough)));
  EXPECT_TRUE(driver.Shows("You need more Coins", views::UIConfirmDialogView));
}

TEST_F(DialogsTest, DiamondsAreOfferedOnlyWhileTheShopSellsThem) {
  auto& switches = LiveController::Instance().ClientConfig.ControlSwitches;
  // `false` has to come first: nothing closes the dialog between the rounds, so one opened by
  // `true` would still be showing in the other.
  for (const bool sold : {false, true}) {
    switches["ShopDiamondTog"] = sold;
    HintUtility::ShowHintAtErrorCode(EC::DiamondNotEnough);
    EXPECT_EQ(UIViewManager::ViewIsShow(views::UIConfirmDialogView), sold);
  }
  switches.clear();
}

TEST_F(DialogsTest, AVideoComesFromTheLiveAddressAndSaysWhenItCannot) {
  // The live controller is shared, so the address is cleared however the test ends.
  const ScopeExit restore([] { LiveController::Instance().ClientConfig.VideoUrl.clear(); });
  LiveController::Instance().ClientConfig.VideoUrl = "file://" + profile.Path().string();
  UIVideoDialogView::ShowVideoDialog("How to link", "/missing.mp4");
  // The address and the path are simply joined, so the slash between them comes from the path.
  EXPECT_EQ(driver.Get<VideoPlayer>("m_VP").Url, "file://" + profile.Path().string() + "/missing.mp4");
  driver.WaitFor("UIVideoDialogView/m_failure");
  Photograph(views::UIVideoDialogView);
}

TEST_F(DialogsTest, ThreeToastsStackAndTheOthersWaitTheirTurn) {
  for (const char* text : {"One", "Friend request sent.", "<b>Three</b>", "Four", "Five"}) HintUtility::ShowHint(text);
  Photograph("UIHintView");
  std::map<std::string, float> depths;
  // Turns a position measured upwards from the middle into a distance from the top, 360 being half
  // of the 720 high screen.
  for (const auto& label : driver.Get("UIHintView").GetComponentsInChildren<Label>())
    depths[label->Text()] = std::round(360 - label->GetNode().Position().y);
  // By now "One" has gone and "Four" has moved up from the queue, while "Five" still waits. The
  // newest stands highest, with 88 between neighbours: 180, 268, 356. The markup stays part of the
  // label's text.
  EXPECT_EQ(depths,
            (std::map<std::string, float>{{"Four", 180}, {"<b>Three</b>", 268}, {"Friend request sent.", 356}}));
  driver.Advance(3.5);
  EXPECT_THAT(driver.Texts("UIHintView"), ElementsAre("Five"));
  driver.Advance(3);
  EXPECT_THAT(driver.Texts("UIHintView"), testing::IsEmpty());
}

// As from a locked button pressed twice: the same words are up once, waiting or shown, and may come again once gone.
TEST_F(DialogsTest, TheSameToastIsUpOnceAtATime) {
  for (const char* text : {"Locked", "Locked", "One", "Two", "Three", "Three", "Locked"}) HintUtility::ShowHint(text);
  // The second "Locked" is dropped because the first is shown, the second "Three" because the
  // first is waiting, and the last "Locked" again because the first is still up. Four remain, of
  // which three fit.
  EXPECT_THAT(driver.Texts("UIHintView"), ElementsAre("Locked", "One", "Two"));
  driver.Advance(0.6);
  // With "Three" waiting, 0.6 seconds are enough for the oldest toast to give up its place.
  EXPECT_THAT(driver.Texts("UIHintView"), ElementsAre("One", "Two", "Three"));
  driver.Advance(7);
  HintUtility::ShowHint("Locked");
  EXPECT_THAT(driver.Texts("UIHintView"), ElementsAre("Locked"));
}

TEST_F(DialogsTest, ADialogOverADialogShowsAloneAndTheOneBeneathComesBackWhenItCloses) {
  UITextDialogView::ShowTextDialog("How to play", "Link two tiles that match.");
  Settle();
  ConfirmDialogView::Confirm("Leave the match? It will count as a loss.", [](bool) {});
  Settle();
  Photograph("UIConfirmDialogView-over-a-dialog");
  // The lower dialog stays open, but its title and close button cannot be found while the question
  // lies over it.
  EXPECT_FALSE(driver.Find("UITextDialogView/title") || driver.Find("UITextDialogView/close"));
  EXPECT_TRUE(driver.Find("UIConfirmDialogView/title"));
  driver.Click("m_confirm");
  Settle();
  EXPECT_TRUE(driver.Find("UITextDialogView/title") && driver.Find("UITextDialogView/close"));
}

// Whatever the dialog's height, a toast covers none of its title, texts and controls, also one that was up before the
// dialog opened.
TEST_F(DialogsTest, AToastKeepsOffTheTopDialog) {
  // Thirty lines make a tall dialog and eight one of middling height; with the single word they
  // move the edges that a toast must keep clear of.
  std::string page, lines;
  for (int line = 0; line < 30; ++line) page += "Link two tiles that match, with at most two turns.\n";
  for (int line = 0; line < 8; ++line) lines += "Link two tiles that match, with at most two turns.\n";
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {800, 450}}) {
    driver.Resize(width, height);
    for (const auto& [name, text, toastFirst] : {std::tuple{"short", "Short.", false},
                                                 {"tall", page.c_str(), false},
                                                 {"short-after-a-toast", "Short.", true},
                                                 {"lines-after-a-toast", lines.c_str(), true}}) {
      SCOPED_TRACE(Format("{0} at {1}x{2}", name, width, height));
      // A toast sent first has to make way when the dialog opens; one sent afterwards has to find
      // a free place from the start.
      if (toastFirst) HintUtility::ShowHint("Friend request sent.");
      UITextDialogView::ShowTextDialog("How to play", text);
      Settle();
      if (!toastFirst) HintUtility::ShowHint("Friend request sent.");
      driver.Advance(0.6);
      Photograph(Format("UIHintView-over-a-dialog-{0}-{1}x{2}", name, width, height));
      const auto toastText = driver.Get("UIHintView").GetComponentInChildren<Label>();
      ASSERT_TRUE(toastText);
      // Measures the toast's whole panel, the parent of its label, and not just the words.
      const Rect toast = toastText->GetNode().Parent()->WorldRect();
      Node& dialog = driver.Get("UITextDialogView");
      std::vector<Ref<Node>> shown{driver.Find("UITextDialogView/title"), driver.Find("UITextDialogView/close")};
      for (const auto& button : dialog.GetComponentsInChildren<Button>()) shown.push_back(&button->GetNode());
      for (const auto& label : dialog.GetComponentsInChildren<Label>()) shown.push_back(&label->GetNode());
      for (const Ref<Node>& node : shown) {
        ASSERT_TRUE(node);
        // A long text scrolls, and only the part in view is read.
        Rect seen = node->WorldRect();
        // Y grows upwards, so the hidden part of a long page lies below the scroll view, and
        // raising the lower edge cuts it off. The upper edge can stay, as the dialog opens at the
        // top of its text.
        if (const auto scroll = node->GetComponentInParent<ScrollView>())
          seen.Min.y = std::max(seen.Min.y, scroll->GetNode().WorldRect().Min.y);
        EXPECT_FALSE(toast.Overlaps(seen)) << node->Name();
      }
      // The toast must be gone before the next round sends the same words, because a text that is
      // still up is not shown a second time.
      driver.Advance(4);
      UIViewManager::HidView(views::UITextDialogView);
      Settle();
    }
  }
  driver.Resize(1280, 720);
}

TEST_F(DialogsTest, TheCurtainRunsEveryActionAndTheNewestTimeApplies) {
  std::string ran;
  UIEffectSceneView::Show([&] { ran += 'a'; }, 0.6f);
  UIEffectSceneView::Show([&] { ran += 'b'; });
  // Nothing runs at once: the actions wait until the curtain has closed, and then run in the order
  // they were given.
  EXPECT_EQ(ran, "");
  driver.Advance(2);
  EXPECT_EQ(ran, "ab");
  Photograph(views::UIEffectSceneView);
  UIEffectSceneView::Show([&] { ran += 'c'; }, 1);
  // The curtain is still closed from before, so this action runs immediately. Its time of 1 second
  // replaces the earlier ones, which is why the view is still shown after 0.9.
  EXPECT_EQ(ran, "abc");
  driver.Advance(0.9);
  EXPECT_TRUE(UIViewManager::GetView(views::UIEffectSceneView)->IsShown());
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIEffectSceneView));
}

// A curtain that stays under a question, as a new player's first one, is left alone there: its tiles bounce while it
// waits, keep still under the dialog's panel, and bounce again once the dialog has gone.
TEST_F(DialogsTest, TheCurtainKeepsStillUnderADialog) {
  UIEffectSceneView::Show([] { ConfirmDialogView::Confirm("Are you new here?", [](bool) {}); });
  driver.Advance(3);
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UIConfirmDialogView));
  // Lets the last frames of the opening pass, so that the count after it starts from a screen at
  // rest.
  driver.CountDrawnFrames(5);
  EXPECT_EQ(driver.CountDrawnFrames(60), 0);
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIEffectSceneView)) << "it stays open under the question";

  driver.Click("m_confirm");
  Settle();
  EXPECT_GT(driver.CountDrawnFrames(60), 20);
  UIEffectSceneView::Hide();
}

}  // namespace
}  // namespace client
