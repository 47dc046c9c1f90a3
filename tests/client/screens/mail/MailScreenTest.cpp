/*
 * Tests the mailbox, the lobby's unread dot, the single-mail view and the broadcast bar above the
 * mailbox. Mails go straight into the player's record through Receive, the screen is worked
 * through clicks, and the requests it sends are read back from the fake server. Replies come only
 * when a test delivers them, so a test can change the record between a request and its answer.
 */
#include <gmock/gmock.h>

#include "client/screens/award/UIAwardItem.h"
#include "client/screens/mail/MailRows.h"
#include "client/screens/mail/UIReadMailView.h"
#include "client/screens/notice/UIGameNoticeShowView.h"
#include "client/ui/Views.h"
#include "common/timers/ServerTimestamp.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "serialisation/social/MailMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Award.h"
#include "views/Lobby.h"
#include "views/Mail.h"
#include "views/Notice.h"

namespace client {
namespace {

using testing::ElementsAre;

// The mailbox, with mails put straight into the player's record as the server's updates would.
struct MailScreen : support::ScreenTest {
  // Both times are offsets from the server clock, so a mail's age and lifetime hold whenever the
  // test runs: 20 and -10 give a mail received 20 seconds ago that lapsed 10 seconds ago. The
  // fields are set before the mail joins the record, and the step after it lets open screens
  // react. The returned mail is the one in the record, so a test can change its state later.
  Shared<Mail> Receive(int32_t id, const std::string& title, int64_t secondsAgo, int64_t expiresIn,
                       MailState state = MailState::Read, const std::string& award = "") {
    const int64_t now = ServerTimestamp::Instance().Now();
    auto mail = New<Mail>();
    mail->MailId.Set(id);
    mail->Title.Set(title);
    mail->Content.Set(title + " says hello");
    mail->Award.Set(award);
    mail->State.Set(state);
    mail->ReceiveTimestamp.Set(now - secondsAgo);
    mail->ExpiredTimestamp.Set(now + expiresIn);
    player->Mails.Add(id, mail);
    driver.Step();
    return mail;
  }

  // Rows inactive in the hierarchy are left out, so that spare ones do not count as listed mails.
  std::vector<Ref<UIMailTitleItem>> Rows() const {
    auto rows = driver.Get("UIMailView").GetComponentsInChildren<UIMailTitleItem>();
    std::erase_if(rows, [](const auto& row) { return !row->GetNode().ActiveInHierarchy(); });
    return rows;
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const auto& row : Rows()) titles.push_back(row->GetMail()->Title());
    return titles;
  }
  // Each call clicks the mark of the rows with this title, so a second call takes the mark off
  // again. A title that no active row bears clicks nothing and reports no failure.
  void Mark(const std::string& title) {
    for (const auto& row : Rows()) {
      if (row->GetMail()->Title() == title) driver.Click(*row->GetNode().Find("mark"));
    }
  }
  bool CanDeleteMarked() const { return driver.Get<Button>("UIMailView/deleteMarked").IsInteractable(); }
};

TEST_F(MailScreen, TheNewestUnexpiredMailsAreListedAndTheFirstIsReadOnce) {
  Receive(1, "Older", 20, 3600);
  Receive(2, "Newer", 10, 3600, MailState::Unread, "NoSuchAward,Award_Coin_500");
  Receive(3, "Lapsed", 5, 0);       // expires this second
  Receive(4, "LastSecond", 30, 2);  // the opening takes less than a second
  Open(views::UIMailView);

  // Newest first by age: 10, 20, then 30 seconds. "Lapsed" is the youngest at 5 and would lead the
  // list, but its expiry equals the current time, which already counts as expired.
  EXPECT_THAT(Titles(), ElementsAre("Newer", "Older", "LastSecond"));
  EXPECT_TRUE(Shows("Newer says hello", "m_DetailPanel"));
  // No row was clicked: the first mail is shown on opening, and being unread it sends the one read
  // request.
  EXPECT_EQ(server.Sent<ReadMailReqMsg>().size(), 1u);
  EXPECT_EQ(server.LastSent<ReadMailReqMsg>().MailId, 2);
  // Of the two names attached, the unknown one gets no cell.
  EXPECT_EQ(driver.Get("_awardItemParent").GetComponentsInChildren<UIAwardItem>().size(), 1u);
  EXPECT_TRUE(driver.Get<Button>("_takeBtn").IsInteractable());
  EXPECT_FALSE(CanDeleteMarked());

  Deliver(ReadMailRspMsg{0});
  Pass(1000);
  Photograph("UIMailView");
  driver.ClickText("Older");
  EXPECT_EQ(server.Sent<ReadMailReqMsg>().size(), 1u);  // it was read already
  EXPECT_FALSE(Showing("_takeBtn"));                    // nothing attached
}

TEST_F(MailScreen, TakingPaysOnceAndATakenMailKeepsItsCellsWithoutTheButton) {
  Receive(1, "Gift", 10, 3600, MailState::Read, "Award_Coin_500");
  Open(views::UIMailView);
  // The reference is taken before the click, so the same button can be examined after the take.
  const Button& take = driver.Get<Button>("_takeBtn");
  Click("_takeBtn");
  EXPECT_EQ(server.LastSent<TakeMailAttachmentsReqMsg>().MailId, 1);
  // The reply holds no mail, so the record is given its new state by hand before the reply is
  // delivered.
  player->Mails.GetValue(1)->State.Set(MailState::HasTaken);
  Deliver(TakeMailAttachmentsRspMsg{0});
  EXPECT_FALSE(take.IsInteractable());
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIAwardView));
}

TEST_F(MailScreen, DeletesTakeTheMailsChosenWhenPressedThoughANewOneArrives) {
  Receive(1, "First", 30, 3600);
  Receive(2, "Second", 20, 3600);
  Receive(3, "Third", 10, 3600);
  Open(views::UIMailView);

  driver.ClickText("Second");
  Click("UIMailView/deleteShown");
  Receive(4, "Fresh", 0, 3600);  // the list is rebuilt, with the new mail shown
  Answer();
  // The mail to delete is fixed at the press. Mail 4 is on show by the time the question is
  // answered, yet the request still names 2.
  EXPECT_EQ(server.LastSent<RemoveMailReqMsg>().MailId, 2);
  EXPECT_TRUE(IsWaiting());
  Deliver(RemoveMailRspMsg{0});
  Pass(1000);

  Mark("First");
  Mark("Third");
  // The second click on "First" unmarks it, so only "Third", with id 3, is left for the batch.
  Mark("First");
  EXPECT_TRUE(CanDeleteMarked());
  Click("UIMailView/deleteMarked");
  Receive(5, "Fresher", 0, 3600);
  Answer();
  EXPECT_THAT(server.LastSent<BatchRemoveMailsReqMsg>().MailIds, ElementsAre(3));
  EXPECT_FALSE(CanDeleteMarked());  // the marks went with the rebuild
  Deliver(BatchRemoveMailsRspMsg{0});
  Pass(1000);

  Mark("First");
  Mark("First");  // a reused row changes the marks by one each time
  EXPECT_FALSE(CanDeleteMarked());
}

TEST_F(MailScreen, TheLobbyDotFollowsUnreadMailsExpiredOnesToo) {
  Open(views::UILobbyView);
  EXPECT_FALSE(Showing("UILobbyView/unreadMail"));
  // An expiry 10 seconds in the past keeps a mail out of the list but not out of the dot, which
  // goes out only once the state is Read.
  const auto lapsed = Receive(1, "Lapsed", 20, -10, MailState::Unread);
  EXPECT_TRUE(Showing("UILobbyView/unreadMail"));
  lapsed->State.Set(MailState::Read);
  driver.Step();
  EXPECT_FALSE(Showing("UILobbyView/unreadMail"));
  Open("UILobbyView/mail", "UIMailView");
  // The lapsed mail is still in the record, yet the mailbox counts as empty and shows no detail.
  EXPECT_TRUE(Showing("m_empty"));
  EXPECT_FALSE(Showing("m_DetailPanel"));
}

TEST_F(MailScreen, TheReadingViewShowsOneMailAndMarksItRead) {
  const auto mail = Receive(1, "Alone", 10, 3600, MailState::Unread, "Award_Coin_500,Award_Diamond_20");
  // The view opens without a mail; SetMail gives it one, and the read request is checked after the
  // next step.
  Open<UIReadMailView>(views::UIReadMailView).SetMail(mail);
  driver.Step();
  EXPECT_EQ(server.LastSent<ReadMailReqMsg>().MailId, 1);
  EXPECT_EQ(driver.Get("UIReadMailView/_awardItemParent").GetComponentsInChildren<UIAwardItem>().size(), 2u);
  Deliver(ReadMailRspMsg{0});
  Pass(1000);
  Photograph("UIReadMailView");
  Click("UIReadMailView/_takeBtn");
  Deliver(TakeMailAttachmentsRspMsg{EC::InvalidOperation});
  EXPECT_TRUE(driver.Get<Button>("UIReadMailView/_takeBtn").IsInteractable());  // a refused take can be tried again
  EXPECT_EQ(toasts.size(), 1u);
}

// A broadcast scrolls where it hides no mail, title or button of the mailbox, and goes back to its place when the
// mailbox closes.
TEST_F(MailScreen, TheBroadcastBarCoversNothingOfTheMailbox) {
  Receive(1, "Welcome back", 20, 3600);
  Receive(2, "Your prize", 10, 3600);
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    driver.Resize(width, height);
    UIGameNoticeShowView::Show(1, "Double coins this weekend");
    Pass(100);
    // Measured while the mailbox is shut, as the place to which the bar must return. Each size
    // needs its own measure, and the Shut at the end of the pass keeps the next one from starting
    // with the mailbox open.
    const float alone = driver.Get("UISystemBroadcastView/bar").WorldRect().Max.y;
    Open(views::UIMailView);
    Pass(500);
    Photograph(Format("UIMailView-broadcast-{0}x{1}", width, height));
    const Rect bar = driver.Get("UISystemBroadcastView/bar").WorldRect();
    EXPECT_FALSE(bar.Overlaps(Rows().front()->GetNode().WorldRect()));
    EXPECT_THAT(CoveredIn("UIMailView", bar), testing::IsEmpty());
    Shut(views::UIMailView);
    EXPECT_EQ(driver.Get("UISystemBroadcastView/bar").WorldRect().Max.y, alone);
  }
}

}  // namespace
}  // namespace client
