/*
 * Drives the contest list and the registration view against a scripted server. A test opens a
 * view, looks at the request it sent, hands back an answer or a notification with Deliver, and
 * then reads the labels, the toasts and whether the client still waits. The contests in the
 * answers come from one builder, so a test varies just the name and the counts. Sent messages and
 * toasts pile up from step to step, so they are cleared before a count or an exact match.
 */
#include <gmock/gmock.h>

#include "client/screens/contest/ContestTexts.h"
#include "client/screens/contest/UIContestRegistView.h"
#include "client/ui/Views.h"
#include "client/widgets/currency/CurrencyIcon.h"
#include "models/general/EC.h"
#include "serialisation/room/ContestMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Common.h"
#include "views/Contest.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ContestScreen : support::ScreenTest {
  static Shared<Contest> Run(const std::string& defineName, int32_t registered, int32_t total,
                             ContestState state = ContestState::Registering) {
    auto contest = New<Contest>();
    contest->SyncId.Set(900);  // apart from the player's
    contest->Id.Set(9);
    contest->DefineName.Set(defineName);
    contest->State.Set(state);
    contest->PlayerCount.Set(registered);
    contest->TotalPlayerCount.Set(total);
    return contest;
  }

  // The registration for the Clover Cup, of which 12 places are open, with 5 taken.
  void OpenRegistration() {
    Deliver(GetRegisteringContestsRspMsg{EC::Success, {Run("Contest_Clover", 5, 40)}});
    // The view gets just a name; the counts it shows come from the contest in the answer delivered
    // above.
    Open<UIContestRegistView>().RefreshData("Contest_Clover");
    // Drops what the opening itself sent, so that a test counts its own requests from zero.
    server.ForgetSent();
  }

  std::string Caption() const { return driver.Get<Label>("UIContestRegistView/m_labBtn").Text(); }
};

// Each opening asks for the open contests; a refusal is toasted, and an empty answer says that none is open.
TEST_F(ContestScreen, TheListShowsTheOpenContestsOrSaysThatNoneIs) {
  struct Case {
    int32_t answer;
    List<Shared<Contest>> contests;
    std::vector<std::string> rows, toasts;
    bool isEmpty;
  };
  for (const auto& [answer, contests, rows, toasted, isEmpty] : {
           Case{EC::SystemBusy, {}, {}, {EC::ToString(EC::SystemBusy)}, false},
           Case{EC::Success,
                {Run("Contest_Clover", 5, 40), Run("Contest_Crown", 0, 7)},
                {"Clover Cup 40", "Crown Cup 7"},
                {},
                false},
           Case{EC::Success, {}, {}, {}, true},
       }) {
    SCOPED_TRACE(Format("{0} {1}", answer, contests.size()));
    toasts.clear();
    server.ForgetSent();
    Open(views::UIContestListView);
    EXPECT_EQ(server.LastSent<GetRegisteringContestsReqMsg>().Type, ContestType::Challenge);
    EXPECT_TRUE(IsWaiting());
    Deliver(GetRegisteringContestsRspMsg{answer, contests});
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(toasts, toasted);
    // The hint belongs to a successful answer without contests. A refusal has no contests either,
    // and must not show it.
    EXPECT_EQ(Showing("UIContestListView/m_empty"), isEmpty);
    std::vector<std::string> shown;
    for (const auto& row : driver.Get("UIContestListView/m_ItemRoot").Children()) {
      // Inactive children of the root are passed over: a row that is merely kept hidden does not
      // count as shown.
      if (row->ActiveSelf())
        shown.push_back(row->Find("m_labName")->GetComponentInChildren<Label>()->Text() + " " +
                        row->Find("m_labTotalCount")->GetComponentInChildren<Label>()->Text());
    }
    // A refusal brings no list, so the rows are compared after a success alone.
    if (answer == EC::Success) {
      EXPECT_EQ(shown, rows);
    }
    if (!rows.empty()) {
      EXPECT_TRUE(Shows("Entry: 200 coins", views::UIContestListView));
    }
    Shut(views::UIContestListView);
  }
}

// Registering asks first, and is told once it took; cancelling a registration from the button does not ask.
TEST_F(ContestScreen, ARegistrationIsConfirmedRefusedTakenAndCancelled) {
  OpenRegistration();
  EXPECT_EQ(Caption(), Language::ContestRegist());
  // 5 of the 12 places are taken, which leaves 7; the total of 40 has no part in this hint.
  EXPECT_TRUE(Shows(Language::ContestCountHint(5, 7), views::UIContestRegistView));
  Click("UIContestRegistView/m_labBtn");
  Answer("m_cancel");
  EXPECT_THAT(server.SentNames(), IsEmpty());

  // The refusal comes first, so the second turn also shows that a refused player can press the
  // same button and register after all.
  for (const int32_t answer : {EC::SystemBusy, EC::Success}) {
    toasts.clear();
    Click("UIContestRegistView/m_labBtn");
    Answer();
    EXPECT_EQ(server.LastSent<RegisterContestReqMsg>().DefineName, "Contest_Clover");
    EXPECT_TRUE(IsWaiting());
    Deliver(RegisterContestRspMsg{answer, answer == EC::Success ? Run("Contest_Clover", 6, 41) : nullptr});
    EXPECT_FALSE(IsWaiting());
    EXPECT_THAT(toasts, ElementsAre(answer == EC::Success ? Language::ContestRegistSuccess() : EC::ToString(answer)));
  }
  // The caption and the hint follow the contest in the answer: 6 registered of 12 leaves 6.
  EXPECT_EQ(Caption(), Language::Cancel());
  EXPECT_TRUE(Shows(Language::ContestCountHint(6, 6), views::UIContestRegistView));

  server.ForgetSent();
  Click("UIContestRegistView/m_labBtn");
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIConfirmDialogView));
  EXPECT_THAT(server.SentNames(), ElementsAre("UnregisterContestReqMsg"));
  Deliver(UnregisterContestRspMsg{EC::Success});
  EXPECT_EQ(Caption(), Language::ContestRegist());
}

// Until the player registers, the view asks every two seconds how the contest fills; then the server tells by itself.
TEST_F(ContestScreen, TheViewPollsUntilTheRegistrationThenFollowsTheCountdownToTheStart) {
  OpenRegistration();
  Pass(4000);
  // One request every 2000 ms makes exactly 2 in the 4000 ms that passed.
  EXPECT_EQ(server.Sent<GetRegisteringContestsReqMsg>().size(), 2U);
  Deliver(GetRegisteringContestsRspMsg{EC::Success, {Run("Contest_Clover", 9, 44)}});
  EXPECT_TRUE(Shows(Language::ContestCountHint(9, 3), views::UIContestRegistView));

  Click("UIContestRegistView/m_labBtn");
  Answer();
  Deliver(RegisterContestRspMsg{EC::Success, Run("Contest_Clover", 12, 47)});
  server.ForgetSent();
  Pass(4000);
  EXPECT_THAT(server.SentNames(), IsEmpty());

  EXPECT_FALSE(Showing("UIContestRegistView/m_pnlCountDown"));
  // The notice gives 30 seconds. The panel is hidden until it comes, and one second later the
  // label has counted down to 29 without another message.
  Deliver(NotifyContestReadyMsg{30});
  Pass(1000);
  EXPECT_TRUE(Shows(Language::ContestCountDown("Clover Cup", 29), "UIContestRegistView/m_pnlCountDown"));
  Deliver(NotifyContestStartedMsg{});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIContestRegistView));
}

// The amount picks the wording: 0 says nothing, 1 has a text without a number, and 2 has the
// plural with its count.
TEST_F(ContestScreen, TheDaysGiftIsToastedWhenThereIsOne) {
  for (const auto& [amount, toasted] : std::vector<std::pair<int32_t, std::vector<std::string>>>{
           {0, {}}, {1, {"Today's gift: a contest token"}}, {2, {"Today's gift: 2 contest tokens"}}}) {
    toasts.clear();
    Open<UIContestRegistView>().RefreshData("Contest_Clover");
    EXPECT_EQ(server.Sent<GetContestPresentReqMsg>().size(), 1U);
    Deliver(GetContestPresentRspMsg{EC::Success, amount});
    EXPECT_EQ(toasts, toasted);
    Shut(views::UIContestRegistView);
    // Without this the next turn would find two requests where it expects one.
    server.ForgetSent();
  }
}

}  // namespace
}  // namespace client
