/*
 * Checks how the season schedule, the star rank boards and the line grid race cache react to
 * server answers, sign-ins and passing time. A fixture installs a server clock first; then a test
 * starts one manager, watches its event and compares what was raised with the state. Standings
 * serves as a clock that stands still, and Seasons puts a running one in its place.
 */
#include "appcore/account/AuthController.h"
#include "appcore/managers/play/DivisionSeasonManager.h"
#include "appcore/managers/play/LineGridRaceManager.h"
#include "appcore/managers/play/RankManagers.h"
#include "common/timers/ServerTimestamp.h"
#include "support/appcore/ManagerTest.h"

namespace appcore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The fixture is itself the installed clock. It turns every timestamp into date, so a manager sees
// 1 January 2030, before the first season, whatever value it converts.
class Standings : public support::ManagerTest, public IServerTimestamp {
 protected:
  Standings()
      : ManagerTest({
            {"Misc.json", R"({"DivisionSeasonOpenTimeRange": {"MinValue": "10:00:00", "MaxValue": "20:00:00"}})"},
            {"DivisionSeasons.json", R"([{"OpenDateRange": {"MinValue": "2030-01-10", "MaxValue": "2030-01-11"}},
                                         {"OpenDateRange": {"MinValue": "2030-01-20", "MaxValue": "2030-01-20"}}])"},
        }) {
    ServerTimestamp::Install(this);
  }
  ~Standings() override { ServerTimestamp::Install(nullptr); }

  int64_t NowInMilliseconds() const override { return 0; }
  DateTime ConvertToDateTime(int64_t) const override { return date; }

  DateTime date{2030, 1, 1};
};

// The server's clock as a sign-in sets it, in whole seconds: it runs on with the stepped clock, and counts how often it
// is read.
class SteppedServerClock : public SystemServerTimestamp {
 public:
  // The base receives the distance from the current whole UTC second to start. The fraction of
  // that second is not taken off, so PassUntil measures the time shown instead of assuming it.
  explicit SteppedServerClock(DateTime start) : SystemServerTimestamp(start - WholeSeconds(DateTime::UtcNow())) {}

  static DateTime WholeSeconds(DateTime time) {
    return DateTime(time.Ticks() - time.Ticks() % TimeSpan::TicksPerSecond, time.Kind());
  }

  int64_t NowInMilliseconds() const override {
    ++reads;
    return SystemServerTimestamp::NowInMilliseconds();
  }

  mutable int reads = 0;
};

class Seasons : public Standings {
 protected:
  // Runs after the base constructor, so this clock replaces the fixture's. Tests later assign to
  // clock, which keeps its address and so the installed pointer.
  Seasons() { ServerTimestamp::Install(&clock); }

  // Lets the stepped time run to that moment of the server's calendar.
  void PassUntil(DateTime moment) {
    // The copy into the base type cuts off the counting override, so this reading does not raise
    // reads.
    const int64_t now = SystemServerTimestamp(clock).NowInMilliseconds();
    const DateTime shown = clock.ConvertToDateTime(now / 1000).AddMilliseconds(static_cast<double>(now % 1000));
    time.Pass(static_cast<int64_t>((moment - shown).TotalMilliseconds()));
  }

  SteppedServerClock clock{{2030, 1, 9, 12}};
};

// The state is looked at only at the moments that can change it: between them the clock is not even read.
TEST_F(Seasons, OpenAndCloseAtTheirBoundariesAloneAndNeverGoBack) {
  using enum DivisionSeasonState;
  auto& seasons = Start<DivisionSeasonManager>();
  Watch(seasons.OnStateChanged, "state");
  EXPECT_EQ(seasons.State(), TodayClosed);
  // Each row holds a moment, the index of the latest season and the state from then on. The
  // closing second still belongs to the window: 20:00:00 is open, 20:00:01 is closed. Only season
  // 1 has a midnight row, where SeasonClosed gives way to TodayClosed; before season 0 the state
  // is TodayClosed already.
  const std::tuple<DateTime, int32_t, DivisionSeasonState> boundaries[] = {
      {{2030, 1, 10, 10}, 0, TodayOpened},       {{2030, 1, 10, 20, 0, 1}, 0, TodayClosed},
      {{2030, 1, 11, 10}, 0, TodayOpened},       {{2030, 1, 11, 20, 0, 1}, 0, SeasonClosed},
      {{2030, 1, 20}, 1, TodayClosed},           {{2030, 1, 20, 10}, 1, TodayOpened},
      {{2030, 1, 20, 20, 0, 1}, 1, SeasonClosed}};
  for (const auto& [at, last, state] : boundaries) {
    SCOPED_TRACE(at.ToString());
    clock.reads = 0;
    PassUntil(at.AddSeconds(-1));
    EXPECT_EQ(clock.reads, 0);
    EXPECT_THAT(Raised(), IsEmpty());
    PassUntil(at);
    EXPECT_EQ(seasons.LastSeason()->Index, last);
    EXPECT_EQ(seasons.State(), state);
    EXPECT_EQ(static_cast<bool>(seasons.CurrentSeason()), state == TodayOpened);
    EXPECT_EQ(static_cast<bool>(seasons.NextSeason()), last == 0);
    EXPECT_EQ(Raised().size(), 1u);
  }
  // After the last season nothing is due.
  clock.reads = 0;
  time.Pass(400LL * 24 * 3600 * 1000);
  EXPECT_EQ(clock.reads, 0);
}

// A sign-in sets the server's clock again, which may have jumped either way; the latest season never goes back.
TEST_F(Seasons, ASignInLooksAgainAfterTheClockJumped) {
  using enum DivisionSeasonState;
  auto& seasons = Start<DivisionSeasonManager>();
  Watch(seasons.OnStateChanged, "state");
  AuthController& auth = AuthController::Instance();
  // The second jump lands at noon inside season 0's window. Season 1 has been reached by then, so
  // the index stays 1 and the state is TodayClosed, not TodayOpened.
  const std::tuple<DateTime, int32_t, DivisionSeasonState> jumps[] = {
      {{2030, 1, 20, 12}, 1, TodayOpened}, {{2030, 1, 10, 12}, 1, TodayClosed}, {{2030, 2, 1}, 1, SeasonClosed}};
  for (const auto& [at, last, state] : jumps) {
    SCOPED_TRACE(at.ToString());
    clock = SteppedServerClock(at);
    auth.OnLogin(auth, EC::SystemBusy);
    EXPECT_THAT(Raised(), IsEmpty()) << "a refused sign-in sets no clock";
    auth.OnLogin(auth, EC::Success);
    EXPECT_EQ(seasons.LastSeason()->Index, last);
    EXPECT_EQ(seasons.State(), state);
    EXPECT_EQ(Raised().size(), 1u);
  }
  // The window of the jumped-to day still closes on time.
  clock = SteppedServerClock({2030, 1, 20, 19, 59, 59});
  auth.OnLogin(auth, EC::Success);
  PassUntil({2030, 1, 20, 20, 0, 1});
  EXPECT_EQ(seasons.State(), SeasonClosed);
}

TEST_F(Standings, ABoardChangesOnlyWithItsTag) {
  auto& stars = Start<StarRankManager>();
  Watch(stars.OnGetRanks, "ranks");
  const auto type = StarRankType::LastWeek;
  // Taken before the first answer: its 12 at the end shows that the manager fills this object and
  // does not swap it for another.
  const auto mine = stars.TypedMyRanks.at(type);
  const auto row = New<StarRank>();
  row->Star = 12;
  server.Deliver(GetStarRanksRspMsg{EC::Success, type, {row}, row, 7});
  // The tag 7 comes again, so neither the 99 nor the second row may show, though the event is
  // still raised.
  row->Star = 99;
  server.Deliver(GetStarRanksRspMsg{EC::Success, type, {row, row}, row, 7});
  // A new tag without rows leaves the board as it was, but 8 is the tag sent with the next
  // request. The refused answer's 9 is not kept.
  server.Deliver(GetStarRanksRspMsg{EC::Success, type, {}, nullptr, 8});
  server.Deliver(GetStarRanksRspMsg{EC::SystemBusy, type, {row, row}, row, 9});
  server.Deliver(GetStarRanksRspMsg{EC::Success, StarRankType{7}, {row}, row, 9});

  EXPECT_THAT(Raised(), ElementsAre("ranks 0 LastWeek", "ranks 0 LastWeek", "ranks 0 LastWeek", "ranks 7 LastWeek"));
  EXPECT_EQ(log.Warnings().size(), 1u);
  EXPECT_EQ(stars.TypedRanks.at(type).Count(), 1);
  EXPECT_EQ(mine->Star, 12);
  stars.GetRanks(type);
  EXPECT_EQ(server.LastSent<GetStarRanksReqMsg>().ChangeTag, 8);
}

TEST_F(Standings, ACachedRaceIsAnsweredLaterWithoutTheServer) {
  auto& races = Start<LineGridRaceManager>();
  const auto race = New<LineGridRace>();
  race->DefineName = "Heart";
  server.Deliver(GetLineGridRaceRspMsg{EC::Success, LineGridRaceRankType::Top, race});
  Watch(races.OnGetRace, "race");

  // The event comes with the next pass of time and not inside the call, so the caller has its
  // return value first.
  EXPECT_EQ(races.GetRace(LineGridRaceRankType::Top, "Heart"), EC::Success);
  EXPECT_THAT(Raised(), IsEmpty());
  time.Pass(0);
  EXPECT_THAT(Raised(), ElementsAre("race 0 Top"));
  EXPECT_THAT(server.SentNames(), IsEmpty());

  // ThisWeek is not held, which makes the first request; Top makes the second, because the caches
  // were cleared in between.
  races.GetRace(LineGridRaceRankType::ThisWeek, "Heart");
  races.ClearAllCaches();
  races.GetRace(LineGridRaceRankType::Top, "Heart");
  EXPECT_EQ(server.Sent<GetLineGridRaceReqMsg>().size(), 2u);
}

}  // namespace
}  // namespace appcore
