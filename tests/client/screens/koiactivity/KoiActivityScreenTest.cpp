/*
 * Checks the lucky bag view: its list of winners, the prize that replaces it, its count-down, and
 * the conditions under which it pops up by itself. A KoiBuff in the player's standing, with an
 * expiry on the server's clock, puts the bag on offer. Most tests call Offer, open the view and
 * deliver the winners it asked for before they move time on. The count-down tests also look at the
 * frame loop, which should rest between seconds.
 */
#include <gmock/gmock.h>

#include <set>

#include "appcore/live/LiveController.h"
#include "appcore/managers/progression/GuideManager.h"
#include "client/screens/koiactivity/UIOneYuanKoiBagView.h"
#include "client/ui/Views.h"
#include "common/timers/ServerTimestamp.h"
#include "engine/scene/Frame.h"
#include "models/account/PlayerStanding.h"
#include "models/fight/props/Buff.h"
#include "models/general/EC.h"
#include "models/general/TimeSpanExtensions.h"
#include "serialisation/progression/KoiMessages.h"
#include "support/client/ScreenTest.h"
#include "views/KoiActivity.h"

namespace client {
namespace {

using testing::Contains;

// The lucky bag, on offer while the player holds its buff.
struct KoiScreen : support::ScreenTest {
  // The expiry is absolute: the server's present second plus the given number. The buff is stored
  // under the name that the count-down test later looks up.
  void Offer(int64_t seconds) {
    const auto buff = New<Buff>();
    buff->DefineName.Set("KoiBuff");
    buff->ExpiredTimestamp.Set(ServerTimestamp::Instance().Now() + seconds);
    standing->Buffs.Add("KoiBuff", buff);
  }

  static Shared<KoiDrawRecord> Winner(int64_t id, const std::string& name, int32_t amount) {
    return New<KoiDrawRecord>(KoiDrawRecord{.Id = id, .UserId = 17, .NickName = name, .Amount = amount});
  }

  // Counts active children alone, since a row can stay under the root while hidden. Each bool adds
  // 0 or 1.
  int Rows() const {
    int rows = 0;
    for (const auto& row : driver.Get("UIOneYuanKoiBagView/m_Root").Children()) rows += row->ActiveSelf();
    return rows;
  }
};

TEST_F(KoiScreen, TheWinnersAreFetchedAtEachOpeningAndReplacedByEachAnswer) {
  Offer(3600);
  Open(views::UIOneYuanKoiBagView);
  EXPECT_TRUE(IsWaiting());
  server.LastSent<GetKoiDrawRecordReqMsg>();
  // An empty answer uses up the request made on opening, so the next answer, though it has two
  // winners, belongs to no request.
  Deliver(GetKoiDrawRecordRspMsg{EC::Success, {}});
  EXPECT_EQ(Rows(), 0);
  Deliver(GetKoiDrawRecordRspMsg{EC::Success, {Winner(1, "Maple", 30), Winner(2, "Juniper", 888)}});
  EXPECT_EQ(Rows(), 0) << "an answer that nobody asked for changes nothing here";

  Shut(views::UIOneYuanKoiBagView);
  Open(views::UIOneYuanKoiBagView);
  // The very answer that was ignored above now fills two rows. What differs is the request made by
  // the new opening, not the content.
  Deliver(GetKoiDrawRecordRspMsg{EC::Success, {Winner(1, "Maple", 30), Winner(2, "Juniper", 888)}});
  EXPECT_EQ(Rows(), 2);
  EXPECT_TRUE(Shows("Juniper won 888 diamonds!"));
  Click("UIOneYuanKoiBagView/odds");
  EXPECT_TRUE(Showing("UIOneYuanKoiBagView/m_probability"));
  Click("UIOneYuanKoiBagView/odds");
  Photograph("UIOneYuanKoiBagView");
}

TEST_F(KoiScreen, APrizeShowsItsAmountAndClosesTheBag) {
  Offer(3600);
  Open(views::UIOneYuanKoiBagView);
  Deliver(GetKoiDrawRecordRspMsg{EC::Success, {}});
  // The prize arrives without a request while the bag is open. Its second number, 88, is the
  // amount that the award view shows.
  Deliver(NotifyKoiDrawAwardMsg{7, 88});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIOneYuanKoiBagView));
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIKoiAwardView));
  EXPECT_EQ(driver.Get<Label>("UIKoiAwardView/m_Amount").Text(), "88");
  Photograph("UIKoiAwardView");
  Click("UIKoiAwardView/ok");
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIKoiAwardView));
}

TEST_F(KoiScreen, TheBagClosesWhenItsBuffEnds) {
  Offer(2);
  Open(views::UIOneYuanKoiBagView);
  Deliver(GetKoiDrawRecordRspMsg{EC::Success, {}});
  // The buff lasts 2 s: after 1 s the bag must still be open, and after 3.5 s in all it must be
  // gone. Both checks keep well away from the moment of expiry.
  Pass(1000);
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIOneYuanKoiBagView));
  Pass(2500);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIOneYuanKoiBagView));
}

// The count-down changes at each second, on a timer, and the frame loop sleeps in between.
TEST_F(KoiScreen, TheCountDownTicksOnceASecondAndLetsTheLoopSleep) {
  Offer(125);
  Open(views::UIOneYuanKoiBagView);
  Deliver(GetKoiDrawRecordRspMsg{EC::Success, {}});
  // Of 125 s about 122.5 are left after this, so the frames below have to cover some 2.5 s more to
  // reach "2m", at 120 s.
  Pass(2500);
  const auto buff = standing->Buffs.Find("KoiBuff");
  std::vector<std::string> shown;
  // Builds the expected text with the formatter itself, so the test checks which second is shown
  // rather than how it is spelled.
  const auto written = [](int64_t seconds) {
    return TimeSpanExtensions::ToStringWithUnit(TimeSpan::FromSeconds(double(seconds)), true);
  };
  int awake = 0, behind = 0;
  // A set, so the many frames that wait for the same moment count as one waking.
  std::set<double> wakings;  // when the sleeping loop would wake next
  for (int frame = 0; frame < 180; ++frame) {
    driver.Step();
    awake += !engine::Frame::IsStill();
    wakings.insert(engine::Frame::StillUntil());
    // A wake-up planned more than a second ahead would let the count-down miss a second.
    EXPECT_LE(engine::Frame::StillUntil() - engine::Frame::Time(), 1.0);
    const std::string text = driver.Get<Label>("UIOneYuanKoiBagView/countDown").Text();
    // Its timer counts whole milliseconds, so the frame in which a second turns may come just before the redraw.
    const bool late = text == written(buff->RemainingTime() + 1);
    // The text may be right or exactly one second behind; anything else fails. The late frames are
    // counted, and their number is limited after the loop.
    EXPECT_TRUE(late || text == written(buff->RemainingTime())) << text;
    behind += late;
    // Keeps a text only when it changes, so the size of the list is the number of different
    // readings in a row.
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  }
  EXPECT_LE(behind, 3) << "a second behind only in a frame where the second turns";
  EXPECT_LE(awake, 3) << "a frame at each second, at most";
  EXPECT_LE(wakings.size(), 4u) << "the bag's end is looked for at the count-down's seconds, not at others";
  EXPECT_GE(shown.size(), 3u);
  EXPECT_THAT(shown, Contains("2m")) << "two minutes and no seconds";
}

// The count-down's row is centred; its seconds tick within the width that their text has had, so the row stays where
// it is rather than move with each narrower or wider digit.
TEST_F(KoiScreen, TheCountDownsRowStaysInPlaceWhileItsSecondsTick) {
  Offer(49 * 60 + 59);
  Open(views::UIOneYuanKoiBagView);
  Deliver(GetKoiDrawRecordRspMsg{EC::Success, {}});
  // Half a second in, so that the whole-second steps below sample between two turns of the
  // count-down rather than on one.
  Pass(500);
  std::vector<float> lefts;
  for (int second = 0; second < 45; ++second) {  // 49m59s to 49m15s, all of one form
    Pass(1000);
    const float left = driver.Get("UIOneYuanKoiBagView/countDown").WorldRect().Min.x;
    // A place is added whenever it differs from the one before, so going back to an earlier place
    // counts too. Five entries mean four moves in 45 samples.
    if (lefts.empty() || lefts.back() != left) lefts.push_back(left);
  }
  EXPECT_LE(lefts.size(), 5u) << lefts.size()
                              << " places: the row moved at most when a second came to a wider text than before";
}

// Not over the tutorial either, whose screens it would cover.
TEST_F(KoiScreen, ItPopsUpAtLobbyEntryOnlyWhenTheSwitchAsksTheBuffLastsAndTheTutorialIsDone) {
  auto& switches = LiveController::Instance().ClientConfig.ControlSwitches;
  GuideManager::Instance().Init();
  // The columns are the switch, the buff, a tutorial still to be done, and whether the bag pops
  // up. Each of the first three rows breaks one condition alone; the last meets them all.
  for (const auto& [forced, offered, guided, pops] : {std::tuple{false, true, false, false},
                                                      {true, false, false, false},
                                                      {true, true, true, false},
                                                      {true, true, false, true}}) {
    SCOPED_TRACE(Format("{0} {1} {2}", forced, offered, guided));
    switches["ForceShowKoi"] = forced;
    // The tutorial counts as done when it is skipped, hence the negation.
    switches["SkipGuide"] = !guided;
    // Without this, the buff offered in the first case would still be there in the second, which
    // needs none.
    standing->Buffs.Clear();
    if (offered) Offer(3600);
    UIOneYuanKoiBagView::ShowKoiView();
    Settle();
    EXPECT_EQ(UIViewManager::ViewIsShow(views::UIOneYuanKoiBagView), pops);
    UIViewManager::HidView(views::UIOneYuanKoiBagView);
    Settle();
  }
}

}  // namespace
}  // namespace client
