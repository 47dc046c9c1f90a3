/*
 * Drives the invitation screens against a fake server: entering an inviter's code, a mission's
 * award row, the player's own invitation page, and that page shown as a pop-up. Tests set the
 * signed-in player's standing and deliver answers by hand, then let the views settle before
 * reading nodes, toasts, sent messages or the clipboard. Codes are built with InviteCode::Encode,
 * so no test depends on how a code is spelled.
 */
#include "client/platform/PlatformTest.h"
#include "client/screens/award/UIAwardItem.h"
#include "client/screens/invite/InviteTexts.h"
#include "client/screens/invite/UIShareAwardItem.h"
#include "client/ui/views/UIForcePopViewManager.h"
#include "engine/services/Desktop.h"
#include "models/account/InviteCode.h"
#include "models/account/PlayerStanding.h"
#include "serialisation/account/BindingMessages.h"
#include "views/Award.h"
#include "views/Common.h"
#include "views/Invite.h"

namespace client {
namespace {

using testing::ElementsAre;

class InviteViewsTest : public PlatformTest {
 protected:
  InviteViewsTest() { SignIn(); }

  // Find's result is turned into a bool, so a test can also assert that a panel is absent.
  bool Shown(std::string_view path) const { return static_cast<bool>(driver.Find(path)); }
};

TEST_F(InviteViewsTest, AnInviteCodeIsCheckedBeforeItIsSentAndTheBoundInviterShowsAfterwards) {
  Open(views::UIShareUseCodeView);
  Photograph(views::UIShareUseCodeView);
  EXPECT_TRUE(Shown("UIShareUseCodeView/m_pnlUseCode"));
  EXPECT_FALSE(Shown("UIShareUseCodeView/m_pnlUsed"));

  // Text that is no code is refused on the client: nothing is sent and no waiting view opens. Its
  // toast is checked at the end of the test.
  driver.Type("m_edtCode", "not a code!");
  driver.Click("bind");
  EXPECT_THAT(server.SentNames(), testing::IsEmpty());
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::PFBWaitingView));

  driver.Type("m_edtCode", InviteCode::Encode(77));
  driver.Click("bind");
  // The request carries the decoded user id, 77, not the text that was typed.
  EXPECT_EQ(server.LastSent<BindInviterReqMsg>().InviterId, 77);
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::PFBWaitingView));
  // A refusal ends the waiting but leaves the entry panel open with its text, which is why the
  // next click on bind needs no typing.
  server.Deliver(BindInviterRspMsg{EC::BindInviterOutOfScoreAndDivisionExpRange});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::PFBWaitingView));
  EXPECT_TRUE(Shown("UIShareUseCodeView/m_pnlUseCode"));

  driver.Click("bind");
  // The answer itself carries no inviter, so the standing is given one before the answer arrives;
  // the view then changes to its used panel.
  standing->InviterId.Set(77);
  server.Deliver(BindInviterRspMsg{});
  Settle();
  EXPECT_FALSE(Shown("UIShareUseCodeView/m_pnlUseCode"));
  // The player sees the code that they typed, not the inviter's user id.
  EXPECT_EQ(driver.Get<Label>("UIShareUseCodeView/m_labBindCode").Text(), InviteCode::Encode(77));
  Photograph("UIShareUseCodeView-used");
  // Three clicks, two toasts: one for the unreadable code and one for the server's refusal. The
  // successful binding adds none.
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::InvalidInviteCode),
                                  EC::ToString(EC::BindInviterOutOfScoreAndDivisionExpRange)));
}

TEST_F(InviteViewsTest, AMissionsRowShowsWhatItsMailPaysAndPreviewsItAll) {
  const auto mission = DefineManager::Instance().GetDefines<MissionDefine>().front();
  const auto mail = New<MailTemplate>();
  // Two awards with different amounts, so that 500 and 20 can be told apart in the row and in the
  // preview.
  mail->Awards.push_back("Award_Coin_500");
  mail->Awards.push_back("Award_Diamond_20");
  UIShareAwardItem& row = *Instantiate(UIShareAwardItem::RES_NAME)->GetComponent<UIShareAwardItem>();
  row.Refresh(mission, mail);
  EXPECT_TRUE(driver.Shows(mission->DisplayName, "PFBShareAward"));
  EXPECT_EQ(driver.Get("PFBShareAward").GetComponentsInChildren<UIAwardItem>().size(), 2u);
  Photograph("PFBShareAward");

  driver.Click("PFBShareAward");
  Settle();
  EXPECT_TRUE(driver.Shows("500", views::UIAwardView));
  EXPECT_TRUE(driver.Shows("20", views::UIAwardView));
  driver.Click("UIAwardView/m_buttonText");
  Settle();

  // A reused row hides the slot of an award that no define has, rather than show the award that it held before.
  mail->Awards[1] = "Award_Nowhere";
  row.Refresh(mission, mail);
  EXPECT_THAT(TakeErrors(), testing::Contains("Award_Nowhere Not Found AwardDefine"));
  // One of the two slots is left: 500 is still there, and the 20 from the first Refresh must not
  // linger.
  EXPECT_EQ(driver.Get("PFBShareAward").GetComponentsInChildren<UIAwardItem>().size(), 1u);
  EXPECT_TRUE(driver.Shows("500", "PFBShareAward"));
  EXPECT_FALSE(driver.Shows("20", "PFBShareAward"));
  Photograph("PFBShareAward-unknown");
}

// The own code, its count, and one row per invitation mission in their order, each with what its mail pays.
TEST_F(InviteViewsTest, TheInviteViewShowsTheOwnCodeItsCountAndTheMissionsAndCopiesTheInvitation) {
  standing->InviteCount.Set(2);
  // The records go in out of order and with a daily mission among them. Three titles in the
  // expected order therefore show that the view both filters and sorts.
  for (const char* name : {"Invite_5", "Daily_Play", "Invite_1", "Invite_3"}) {
    const auto record = New<MissionRecord>();
    record->DefineName.Set(name);
    standing->MissionRecords.Add(name, record);
  }
  Open(views::UIShareView);
  Photograph(views::UIShareView);
  const std::string code = InviteCode::Encode(Me);
  EXPECT_EQ(driver.Get<Label>("UIShareView/code").Text(), code);
  EXPECT_EQ(driver.Get<Label>("UIShareView/count").Text(), "2");
  std::vector<std::string> titles;
  for (const auto& row : driver.Get("UIShareView/m_AwardItemRoot").GetComponentsInChildren<UIShareAwardItem>())
    titles.push_back(row->GetNode().GetComponentInChildren<Label>()->Text());
  EXPECT_THAT(titles, ElementsAre("A friend joins", "Three's company", "A whole table"));
  // Opening leaves the clipboard alone and says nothing of it: only the copy button copies.
  Desktop::SetClipboardText("the player's own");
  // The view is opened a second time after the marker text is on the clipboard; a copy made on
  // opening would overwrite it.
  UIViewManager::HidView(views::UIShareView);
  Open(views::UIShareView);
  EXPECT_EQ(Desktop::ClipboardText(), "the player's own");
  EXPECT_THAT(toasts, testing::IsEmpty());
  driver.Click("UIShareView/copy");
  Settle();
  // A substring is enough, because the code is copied as part of a longer invitation.
  EXPECT_THAT(Desktop::ClipboardText(), testing::HasSubstr(code));
  EXPECT_THAT(toasts, ElementsAre(Language::ShareUrlCopySuccesss()));

  driver.Click("UIShareView/useCode");
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIShareUseCodeView));
}

// The pop-up takes no click before it stands still: a click as it shows waits, and then closes it.
TEST_F(InviteViewsTest, ThePopUpShutAsSoonAsItShowsCloses) {
  // The second turn shows that the first closing left the pop-up able to show and close again.
  for (int turn = 0; turn < 2; ++turn) {
    SCOPED_TRACE(turn);
    UIForcePopViewManager::AddPopView(views::UIShareView);
    // No Settle comes before this click, so it lands while the pop-up is still on its way in.
    driver.Click("UIShareView/close");
    Settle();
    EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIShareView));
    EXPECT_FALSE(UIViewManager::IsFrozen());
  }
}

}  // namespace
}  // namespace client
