/*
 * Drives the month's sign-in calendar on a date that the tests set: today's award, missed days
 * made up, awards for a number of days signed in, paging, and the pop-up at lobby entry. The
 * fixture is itself the installed clock, so a new value of today holds from the next reading on.
 * The scripted server does not touch the player's standing, so a test writes the taken day there
 * before it delivers the answer, and clears it between dates.
 */
#include <gmock/gmock.h>

#include "appcore/live/LiveController.h"
#include "appcore/managers/progression/GuideManager.h"
#include "client/screens/signedin/SignedinTexts.h"
#include "client/screens/signedin/UISignedinView.h"
#include "client/ui/Views.h"
#include "client/ui/views/UIForcePopViewManager.h"
#include "client/widgets/Gauges.h"
#include "common/timers/ServerTimestamp.h"
#include "common/util/UnixTimestamp.h"
#include "models/account/PlayerStanding.h"
#include "models/general/EC.h"
#include "serialisation/progression/AwardMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Award.h"
#include "views/Shop.h"
#include "views/Signedin.h"

namespace client {
namespace {

// The month's sign-in on a calendar that the test sets; the player has done the tutorial.
struct SignedinScreen : support::ScreenTest, IServerTimestamp {
  // The fixture serves as its own clock, so it must be taken out again in the destructor, while
  // today can still be read.
  SignedinScreen() { ServerTimestamp::Install(this); }
  ~SignedinScreen() override { ServerTimestamp::Install(nullptr); }

  int64_t NowInMilliseconds() const override { return UnixTimestamp::FromDateTimeInMilliseconds(today); }
  DateTime ConvertToDateTime(int64_t unix) const override { return UnixTimestamp::ToDateTime(unix); }

  // Does to the standing what a sign-in brings about: marks the day and adds 1 to the days signed
  // in. It goes before the delivered answer, which names the day but does not carry the new state.
  void Take(int32_t day) {
    standing->SetSignedinAwardState(day, true);
    standing->SignedinDays.Add(1);
  }

  // Cells count from 0 within the page shown, not by the day of the month: on the second page,
  // cell 0 is the 8th.
  bool DayShows(int cell, const char* part) const { return Showing(Format("UISignedinView/day{0}/{1}", cell, part)); }
  std::string DayText(int cell) const { return driver.Get<Label>(Format("UISignedinView/day{0}/day", cell)).Text(); }

  DateTime today{2030, 1, 15, 12};  // a 31-day month
};

// Today's award, which covers the calendar, comes once the calendar has been seen a moment.
TEST_F(SignedinScreen, ItOpensOnTodaysWeekAndSignsInForTodayOnce) {
  // A page holds seven days, so its index is (day - 1) / 7 and its first day is 7 * index + 1: the
  // 15th gives page 2 starting at 15, the 7th page 0 at 1, and the 8th page 1 at 8.
  for (const auto& [day, first] : {std::pair{15, "15"}, {7, "1"}, {8, "8"}}) {  // pages 2, 0 and 1
    SCOPED_TRACE(day);
    today = DateTime(2030, 1, day, 12);
    server.ForgetSent();
    Open(views::UISignedinView);
    EXPECT_EQ(DayText(0), Format("{0}{1}", first, Language::Day()));
    EXPECT_TRUE(server.Sent<TakeSignedinAwardReqMsg>().empty()) << "the calendar in view first";
    Pass(1000);
    EXPECT_EQ(server.LastSent<TakeSignedinAwardReqMsg>().Day, day);
    EXPECT_TRUE(IsWaiting());
    Take(day);
    Deliver(TakeSignedinAwardRspMsg{EC::Success, day});
    EXPECT_FALSE(IsWaiting());
    Shut(views::UISignedinView);
    EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIAwardView));
    UIViewManager::HidView(views::UIAwardView);
    Settle();

    server.ForgetSent();
    Open(views::UISignedinView);
    Pass(1000);
    EXPECT_TRUE(server.Sent<TakeSignedinAwardReqMsg>().empty()) << "taken already";
    Shut(views::UISignedinView);
    // Both values that Take changed go back to 0, so the next date starts with nothing taken.
    standing->SignedinAwardStates.Set(0);
    standing->SignedinDays.Set(0);
  }
}

// Each sign-in shows what it brought once: an answer that no request waits for, as when it comes twice, shows nothing.
TEST_F(SignedinScreen, EachSignInShowsItsAwardOnce) {
  int32_t shown = 0;
  Object owner;
  // Counts openings, since a look at the end could not tell a view opened twice from one opened
  // once.
  UIViewManager::OnOpenView.Add(&owner, [&](const std::string& name, UIBaseView&) { shown += name == "UIAwardView"; });
  Open(views::UISignedinView);
  Pass(1000);
  Take(15);
  Deliver(TakeSignedinAwardRspMsg{EC::Success, 15});
  // The request was settled by the answer before; this repeat, and the next answer for a row that
  // was not asked for, must not add an opening.
  Deliver(TakeSignedinAwardRspMsg{EC::Success, 15});
  Deliver(TakeAccSignedinAwardRspMsg{EC::Success, 0});
  Shut(views::UISignedinView);
  EXPECT_EQ(shown, 1);
}

// The calendar first, and what the day gave after it: the award's dialog would hide the calendar beneath it. The
// award comes before the pop-ups still to come.
TEST_F(SignedinScreen, TodaysAwardComesAfterTheCalendarAndBeforeTheNextPopUp) {
  UIForcePopViewManager::AddPopView(views::UISignedinView);
  // A second entry in the queue, there to show when the queue moves on.
  UIForcePopViewManager::AddPopView(views::UIGiftCodeView);
  Settle();
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UISignedinView));
  Pass(1000);
  Take(15);
  Deliver(TakeSignedinAwardRspMsg{EC::Success, 15});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIAwardView)) << "the calendar first";
  EXPECT_TRUE(DayShows(0, "taken")) << "the day stamped";
  Shut(views::UISignedinView);
  Pass(500);
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIAwardView));
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIGiftCodeView)) << "the next waits for the award";
  Photograph("UIAwardView-signedin");
  Click("UIAwardView/m_buttonText");
  Pass(500);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIAwardView));
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIGiftCodeView));
}

// A calendar closed before the day's award was asked for asks as it closes, and the answer, which comes once it has
// closed, shows what the day gave.
TEST_F(SignedinScreen, ACalendarClosedAtOnceStillSignsInAndShowsTheAward) {
  Open(views::UISignedinView);
  // Half a second is too short for the calendar to have asked by itself, so the request found
  // below was sent by the closing.
  Pass(500);
  Shut(views::UISignedinView);
  ASSERT_EQ(server.LastSent<TakeSignedinAwardReqMsg>().Day, 15);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIAwardView));
  Take(15);
  Deliver(TakeSignedinAwardRspMsg{EC::Success, 15});
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIAwardView));
}

TEST_F(SignedinScreen, PagesOfAMonthEndWithItsLastDays) {
  struct Case {
    DateTime date;
    int lastPage;
    std::vector<std::string> lastDays;
  };
  // January has 31 days, 4 * 7 + 3, so its last page has index 4 and three days; the 28 days of
  // February fill four pages and end at index 3; April's 30 leave two days on index 4. The
  // calendar opens on the page of the 1st, index 0, so lastPage clicks reach the end.
  for (const auto& [date, lastPage, lastDays] :
       {Case{{2030, 1, 1}, 4, {"29", "30", "31"}}, Case{{2030, 2, 1}, 3, {"22", "23", "24", "25", "26", "27", "28"}},
        Case{{2030, 4, 1}, 4, {"29", "30"}}}) {
    SCOPED_TRACE(date.Month());
    today = date;
    // With the day already taken, the calendar does not sign in while the test turns its pages.
    Take(1);
    Open(views::UISignedinView);
    for (int page = 0; page < lastPage; ++page) Click("UISignedinView/next");
    EXPECT_FALSE(Showing("UISignedinView/next"));
    EXPECT_TRUE(Showing("UISignedinView/previous"));
    std::vector<std::string> shown;
    for (int cell = 0; cell < 7; ++cell)
      if (DayShows(cell, "day")) shown.push_back(DayText(cell));
    // The label is the number followed by the word for day, so as many characters as that word has
    // are cut off the end.
    for (auto& day : shown) day = day.substr(0, day.size() - Language::Day().size());
    EXPECT_EQ(shown, lastDays);
    // Cards are counted apart from their texts, since a card without a day is missing from the
    // list above but would still show.
    int cards = 0;
    for (int cell = 0; cell < 7; ++cell) cards += Showing(Format("UISignedinView/day{0}", cell));
    EXPECT_EQ(cards, static_cast<int>(lastDays.size())) << "a card for each day, and none empty";
    Photograph(Format("UISignedinView-last-page-{0}", date.Month()));
    Shut(views::UISignedinView);
    standing->SignedinAwardStates.Set(0);
  }
}

// A missed day is masked and offers its make-up; a taken one is masked and marked; a day to come is neither.
TEST_F(SignedinScreen, AMissedDayIsMadeUpForItsPriceAndTheBarIsRedrawnAfterEverySignIn) {
  today = DateTime(2030, 1, 5, 12);
  for (const int day : {1, 2, 4, 5}) Take(day);  // the 3rd was missed; six days would reach the second row
  // Replaces the count that the four calls of Take added up: 6 is one short of the row at 7, so
  // making up a single day reaches it.
  standing->SignedinDays.Set(6);
  Open(views::UISignedinView);
  Photograph("UISignedinView");
  for (int cell = 0; cell < 7; ++cell) {
    const Rect count = driver.Get(Format("UISignedinView/day{0}/count", cell)).WorldRect(),
               name = driver.Get(Format("UISignedinView/day{0}/name", cell)).WorldRect();
    EXPECT_FALSE(count.Overlaps(name)) << "the count on the name of day " << cell + 1;
    if (DayShows(cell, "makeUp")) {
      EXPECT_FALSE(name.Overlaps(driver.Get(Format("UISignedinView/day{0}/makeUp", cell)).WorldRect()))
          << "the name on the button of day " << cell + 1;
    }
  }
  // Cell 2 is the missed 3rd, cell 1 the taken 2nd, and cell 6 the 7th, which is still to come on
  // the 5th.
  EXPECT_TRUE(DayShows(2, "mask"));
  EXPECT_TRUE(DayShows(2, "makeUp"));
  EXPECT_FALSE(DayShows(2, "taken"));
  EXPECT_TRUE(DayShows(1, "mask"));
  EXPECT_TRUE(DayShows(1, "taken"));
  EXPECT_FALSE(DayShows(1, "makeUp"));
  EXPECT_FALSE(DayShows(6, "mask"));
  EXPECT_FALSE(DayShows(6, "makeUp"));
  EXPECT_FALSE(Showing("UISignedinView/acc1/glow")) << "7 days are not reached";

  Click("UISignedinView/day2/makeUp");
  // The make-up goes out once its question is answered, as the same request that today's award
  // uses, with the missed day in it.
  Answer();
  EXPECT_EQ(server.LastSent<TakeSignedinAwardReqMsg>().Day, 3);
  Take(3);
  Deliver(TakeSignedinAwardRspMsg{EC::Success, 3});
  UIViewManager::HidView(views::UIAwardView);
  Settle();
  EXPECT_FALSE(DayShows(2, "makeUp"));
  EXPECT_TRUE(Showing("UISignedinView/acc1/glow")) << "the day just made up reached the row of 7";

  // A row that is reached is asked for at the click, without a question, by the number in its
  // node's name. Its state is set by hand before the answer, as Take does for a day, so the second
  // click sends nothing.
  Click("UISignedinView/acc1");
  EXPECT_EQ(server.LastSent<TakeAccSignedinAwardReqMsg>().Index, 1);
  standing->SetAccSignedinAwardState(1, true);
  Deliver(TakeAccSignedinAwardRspMsg{EC::Success, 1});
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIAwardView));
  UIViewManager::HidView(views::UIAwardView);
  Settle();
  EXPECT_FALSE(Showing("UISignedinView/acc1/glow"));
  server.ForgetSent();
  Click("UISignedinView/acc1");
  EXPECT_TRUE(server.Sent<TakeAccSignedinAwardReqMsg>().empty()) << "taken";
}

// The days before the account was made went by without it: they are not offered, in its first month only.
TEST_F(SignedinScreen, ADayBeforeTheAccountsFirstIsNotOffered) {
  // The account begins ten minutes before the 3rd ends, and that day still counts as its own: the
  // 3rd is offered, the 1st and 2nd are not. In February the same three days are offered. The 4th
  // is taken in both months and so has no make-up.
  standing->CreateTimestamp.Set(UnixTimestamp::FromDateTime(DateTime(2030, 1, 3, 23, 50)));
  for (const auto& [date, offered] : {std::pair{DateTime(2030, 1, 5, 12), std::vector{false, false, true, false}},
                                      {DateTime(2030, 2, 5, 12), std::vector{true, true, true, false}}}) {
    SCOPED_TRACE(date.Month());
    today = date;
    Take(4);
    Take(5);
    Open(views::UISignedinView);
    for (int cell = 0; cell < 4; ++cell) {
      EXPECT_EQ(DayShows(cell, "makeUp"), offered[cell]) << "day " << cell + 1;
      EXPECT_TRUE(DayShows(cell, "mask")) << "gone by, day " << cell + 1;
    }
    if (date.Month() == 1) Photograph("UISignedinView-first-month");
    Shut(views::UISignedinView);
    standing->SignedinAwardStates.Set(0);
  }
}

TEST_F(SignedinScreen, AnAwardNotYetReachedIsPreviewedAndSitsAtItsDayAlongTheBar) {
  today = DateTime(2030, 1, 2, 12);
  Take(1);
  Take(2);
  Open(views::UISignedinView);
  // The bar spans the days of the month, so the row at 7 days sits at 7/31, about 0.23 of its
  // length.
  EXPECT_FLOAT_EQ(driver.Get<UISilderHandle>("UISignedinView/acc1").GetValue(), 7.0F / 31.0F);
  server.ForgetSent();
  // Two days signed in do not reach the row at 7, so the click previews the award and sends no
  // request.
  Click("UISignedinView/acc1");
  EXPECT_TRUE(server.Sent<TakeAccSignedinAwardReqMsg>().empty());
  EXPECT_TRUE(Shows(Language::AwardPreview()));
}

TEST_F(SignedinScreen, ItPopsUpAtLobbyEntryOnlyWhileTodaysAwardWaitsAfterTheTutorial) {
  auto& switches = LiveController::Instance().ClientConfig.ControlSwitches;
  GuideManager::Instance().Init();
  // The columns are the switch, today's award taken, the tutorial still to do, and whether the
  // calendar comes up. The first three rows each fail one condition alone, and the last meets them
  // all.
  for (const auto& [on, taken, guided, pops] : {std::tuple{false, false, false, false},
                                                {true, true, false, false},
                                                {true, false, true, false},
                                                {true, false, false, true}}) {
    SCOPED_TRACE(Format("{0} {1} {2}", on, taken, guided));
    switches["SignInView"] = on;
    switches["SkipGuide"] = !guided;
    // Set directly and not through Take, since the third row must clear the day that the second
    // one marked.
    standing->SetSignedinAwardState(15, taken);
    server.ForgetSent();
    UISignedinView::ShowSignedinView();
    Settle();
    EXPECT_EQ(UIViewManager::ViewIsShow(views::UISignedinView), pops);
    UIViewManager::HidView(views::UISignedinView);
    Settle();
  }
}

}  // namespace
}  // namespace client
