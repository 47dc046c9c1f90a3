#include "appcore/managers/play/DivisionSeasonManager.h"
#include "appcore/managers/play/LineGridRaceManager.h"
#include "appcore/managers/play/RankManagers.h"
#include "common/timers/ServerTimestamp.h"
#include "support/appcore/ManagerTest.h"

namespace appcore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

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

TEST_F(Standings, SeasonsOpenAndCloseWithTheServersClockAndNeverGoBack) {
  using enum DivisionSeasonState;
  auto& seasons = Start<DivisionSeasonManager>();
  Watch(seasons.OnStateChanged, "state");
  const std::tuple<DateTime, int32_t, DivisionSeasonState> steps[] = {
      {{2030, 1, 9, 12}, 0, TodayClosed},         {{2030, 1, 10, 10}, 0, TodayOpened},
      {{2030, 1, 10, 20}, 0, TodayOpened},        {{2030, 1, 10, 20, 0, 1}, 0, TodayClosed},
      {{2030, 1, 11, 20, 0, 1}, 0, SeasonClosed}, {{2030, 1, 20, 12}, 1, TodayOpened},
      {{2030, 1, 10, 12}, 1, TodayClosed},        {{2030, 2, 1}, 1, SeasonClosed}};
  for (const auto& [at, last, state] : steps) {
    SCOPED_TRACE(at.ToString());
    date = at;
    time.Pass(1000);
    EXPECT_EQ(seasons.LastSeason()->Index, last);
    EXPECT_EQ(seasons.State(), state);
    EXPECT_EQ(static_cast<bool>(seasons.CurrentSeason()), state == TodayOpened);
    EXPECT_EQ(static_cast<bool>(seasons.NextSeason()), last == 0);
  }
  EXPECT_EQ(Raised().size(), 6u);
}

TEST_F(Standings, ABoardChangesOnlyWithItsTag) {
  auto& stars = Start<StarRankManager>();
  Watch(stars.OnGetRanks, "ranks");
  const auto type = StarRankType::LastWeek;
  const auto mine = stars.TypedMyRanks.at(type);
  const auto row = New<StarRank>();
  row->Star = 12;
  server.Deliver(GetStarRanksRspMsg{EC::Success, type, {row}, row, 7});
  row->Star = 99;
  server.Deliver(GetStarRanksRspMsg{EC::Success, type, {row, row}, row, 7});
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

  EXPECT_EQ(races.GetRace(LineGridRaceRankType::Top, "Heart"), EC::Success);
  EXPECT_THAT(Raised(), IsEmpty());
  time.Pass(0);
  EXPECT_THAT(Raised(), ElementsAre("race 0 Top"));
  EXPECT_THAT(server.SentNames(), IsEmpty());

  races.GetRace(LineGridRaceRankType::ThisWeek, "Heart");
  races.ClearAllCaches();
  races.GetRace(LineGridRaceRankType::Top, "Heart");
  EXPECT_EQ(server.Sent<GetLineGridRaceReqMsg>().size(), 2u);
}

}  // namespace
}  // namespace appcore
