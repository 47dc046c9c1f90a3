/*
 * Tests the records of a fight: contexts, teams, snapshots, results, skill drops and buffs. Many
 * of them are observable, and the tests fix not only the values but also which properties are
 * announced and in what order, since listeners depend on both. The rest covers edge cases such as
 * absent lists, pooled objects, forced drops and the last second of a buff.
 */
#include <gmock/gmock.h>

#include "common/random/SafeRandom.h"
#include "common/util/UnixTimestamp.h"
#include "models/account/PlayerInfo.h"
#include "models/data/boards/PropsSkillDrop.h"
#include "models/fight/context/RestoreFightSyncData.h"
#include "models/fight/props/Buff.h"
#include "models/fight/results/FightResult.h"
#include "models/fight/results/LastStandModeFightResult.h"
#include "support/common/SteppedTime.h"

namespace models {
namespace {

using testing::ElementsAre;

// Writes down the names of the properties that a record announces from the moment this is built,
// so a test sets its starting values first. The callback keeps a pointer to this object, so it
// must not be copied or moved.
struct Announcements : Object {
  explicit Announcements(ObservableRecord& record) {
    record.PropertyChanged.Add(this, [this](std::string_view name) { Names.emplace_back(name); });
  }
  std::vector<std::string> Names;
};

TEST(FightContext, EveryModeReportsWhetherAComboRuns) {
  for (const auto& context : std::vector<Shared<IFightContext>>{New<PVPFightContext>(), New<PVEFightContext>(),
                                                                New<LastStandModeFightContext>()}) {
    std::vector<bool> running;
    context->OnComboCountChanged.Add(context.Get(), [&](bool isRunning) { running.push_back(isRunning); });
    // The event reports a change of the count, not of the running state: 1 and 2 both say true,
    // the repeated 2 says nothing, and 0 says false.
    for (const int32_t count : {1, 2, 2, 0}) context->ComboCount.Set(count);
    EXPECT_THAT(running, ElementsAre(true, true, false));
  }
}

TEST(FightContext, DeadlinesSetTheirTimestampsButDoNotFollowThem) {
  PVPFightContext context;
  Announcements heard(context);
  context.ComboDeadline.Set(UnixTimestamp::ToLocalDateTime(100'000));
  context.OperateDeadline.Set(UnixTimestamp::ToLocalDateTime(200'000));
  EXPECT_EQ(context.ComboDeadlineTimestamp(), 100'000);
  EXPECT_EQ(context.OperateDeadlineTimestamp(), 200'000);
  // The link goes one way. Setting a deadline also sets its timestamp, but a timestamp set
  // directly announces only itself.
  context.ComboDeadlineTimestamp.Set(5);
  EXPECT_THAT(heard.Names, ElementsAre("ComboDeadline", "ComboDeadlineTimestamp", "OperateDeadline",
                                       "OperateDeadlineTimestamp", "ComboDeadlineTimestamp"));
}

TEST(FightContext, AnInjuryIsCountedFirstAndHasNoBound) {
  PVEFightContext context;
  context.HP.Set(100);
  Announcements heard(context);
  context.Injure(150);
  // 100 - 150 is kept as -50, not cut off at zero, so a reader of HP must expect negative values.
  EXPECT_EQ(context.HP(), -50);
  EXPECT_THAT(heard.Names, ElementsAre("TotalInjure", "HP"));
}

TEST(FightTeam, AnnouncesItsTotalBeforeThePartThatChanged) {
  FightTeam team;
  team.InitialTotalDestroyablePieceCount.Set(40);
  Announcements heard(team);
  team.TotalExtraDestroyablePieceCount.Set(5);
  EXPECT_EQ(team.TotalDestroyablePieceCount(), 45);
  // The total, 40 + 5, is derived from its parts, and its name goes out before that of the part.
  EXPECT_THAT(heard.Names, ElementsAre("TotalDestroyablePieceCount", "TotalExtraDestroyablePieceCount"));
}

TEST(FightSnapshot, TellsNoContextsFromAbsentOnes) {
  PVPRestoreFightSyncData data;
  // Contexts starts out absent, which is an error to ask for. Clearing makes it present and empty,
  // and then the answer is an empty list.
  EXPECT_THROW(data.FightContexts(), std::invalid_argument);
  data.Contexts.clear();
  EXPECT_TRUE(data.FightContexts().empty());
}

TEST(FightResult, KeepsNothingOfItsLastUse) {
  auto result = ObjectPool::Instance().Rent<FightResult>();
  const FightResult* first = result.Get();
  result->KillCount = 3;
  result->PropsUseCount[7] = 1;
  // The exchange empties the variable, so the test keeps no handle to an object that the pool now
  // owns.
  ObjectPool::Instance().Return(std::exchange(result, {}));

  result = ObjectPool::Instance().Rent<FightResult>();
  EXPECT_EQ(result.Get(), first);
  EXPECT_EQ(result->KillCount, 0);
  // The reset must leave an empty map and not an absent one.
  EXPECT_TRUE(result->PropsUseCount.empty() && !result->PropsUseCount.IsAbsent());
  ObjectPool::Instance().Return(result);
}

TEST(LastStandResult, SkipsLinesWithoutAProfileAndStopsWhenTold) {
  LastStandModeFightResult result;
  for (const int32_t userId : {7, 8, 9, 10}) {
    result.SimpleFightResults.emplace_back(New<LastStandSimpleFightResult>())->UserId = userId;
    if (userId != 8) result.PlayerInfos[userId] = New<PlayerInfo>();
  }
  std::vector<int32_t> visited;
  // The callback returns whether to go on. User 8 has no profile and is passed over, 9 returns
  // false, and so 10 is not reached.
  result.Foreach([&](const auto& line, const auto&) { return visited.emplace_back(line->GetUserId()) != 9; });
  EXPECT_THAT(visited, ElementsAre(7, 9));
}

// Up to a sum of 100 the shares are plain percentages, and the rest yields nothing: 30 and 20 give
// A 30%. Above it they are weights, 70 / 120 = 0.58, and a forced drop also treats them so, 1 / 4
// = 0.25.
TEST(PropsSkillDrop, CountsPercentagesUnlessForcedOrAboveAHundred) {
  const auto shareOfA = [](int32_t a, int32_t b, bool force) {
    const PropsSkillDrop drops[] = {{"A", a}, {"B", b}};
    int hits = 0;
    for (int draw = 0; draw < 4000; ++draw) hits += PropsSkillDropHelper::Drop(drops, force) == "A";
    return hits / 4000.0;
  };
  SafeRandom::Seed(1);
  EXPECT_NEAR(shareOfA(30, 20, false), 0.30, 0.03);
  EXPECT_NEAR(shareOfA(70, 50, false), 0.58, 0.03);
  EXPECT_NEAR(shareOfA(1, 3, true), 0.25, 0.03);
  EXPECT_FALSE(PropsSkillDropHelper::Drop({}, false));
  // A forced drop must give something, so weights that add up to zero throw, while an empty list
  // without force just gives nothing.
  EXPECT_THROW(shareOfA(0, 0, true), std::invalid_argument);
}

TEST(Buff, LastsThroughTheSecondOfItsExpiry) {
  // Holds the clock, so that no second can turn between setting the expiry and the checks.
  const support::SteppedTime time;
  Buff buff;
  // In its very last second a buff has 0 left but still holds. A second later it has expired, and
  // the time left stays 0 and does not become -1.
  for (const auto& [ahead, expired, left] : {std::tuple(60, false, 60), {0, false, 0}, {-1, true, 0}}) {
    buff.ExpiredTime.Set(UnixTimestamp::ToLocalDateTime(UnixTimestamp::Now() + ahead));
    EXPECT_EQ(buff.IsExpired(), expired) << ahead;
    EXPECT_EQ(buff.RemainingTime(), left) << ahead;
  }
}

}  // namespace
}  // namespace models
