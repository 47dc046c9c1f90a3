/*
 * Checks error code texts, inclusive ranges, the table of general settings and the formats for
 * time spans. The cases that need shipped tables write them as JSON into a ShippedTables that
 * lives as long as the test, and the lookups then read from it. One case loads none, to see what a
 * missing table gives.
 */
#include <gmock/gmock.h>

#include "common/records/Json.h"
#include "models/general/EC.h"
#include "models/general/Misc.h"
#include "models/general/TimeSpanExtensions.h"
#include "support/models/ShippedTables.h"

namespace models {
namespace {

TEST(EC, FillsTheTextOrFallsBackOnTheDigits) {
  const support::ShippedTables tables({{"ErrorCode.json", std::string(R"({"5": "Poor", "27": "{0}/{1}"})")}});
  EXPECT_EQ(EC::ToString(EC::DivisionSeasonClosed, 3, 15), "3/15");
  EXPECT_EQ(EC::ToString(EC::CoinNotEnough, "unused"), "Poor");
  // The text for 27 has two places to fill and no values are given here, so the digits come back
  // instead of a half-filled text.
  EXPECT_EQ(EC::ToString(EC::DivisionSeasonClosed), "27");
  EXPECT_EQ(EC::ToString(-4), "-4");
}

TEST(Range, HoldsBothEndsAndNothingWhenLeftOut) {
  const auto misc = ParseJson<Misc>(R"({"BindInviterScoreRange": {"MinValue": 5, "MaxValue": 5},
      "UnderageCannotLoginTimeRanges": [{"MinValue": "22:00:00", "MaxValue": "23:59:59"}]})");
  for (const int32_t score : {4, 5, 6}) EXPECT_EQ(misc.BindInviterScoreRange.In(score), score == 5);
  EXPECT_TRUE(misc.UnderageCannotLoginTimeRanges[0].In(23, 59, 59));
  EXPECT_FALSE(misc.UnderageCannotLoginTimeRanges[0].In(0, 0, 0));
  // The JSON names neither range. A range from zero to zero would hold 0 and midnight, so one left
  // out must differ from that.
  EXPECT_FALSE(misc.BindInviterDivisionExpRange.In(0) || misc.DivisionSeasonOpenTimeRange.In(0, 0, 0));
}

// With no tables loaded. Callers bind a reference to what it returns, so the table that stands in for a missing one
// is one that outlives them, not one made for each call.
TEST(Misc, AMissingTableIsAllZeroAndOutlivesItsCallers) {
  const Shared<const Misc> first = Misc::Get();
  EXPECT_EQ(first.Get(), Misc::Get().Get());
  const Misc& misc = *Misc::Get();
  EXPECT_EQ(misc.MaxFriendCount, 0);
}

TEST(TimeSpanExtensions, WritesSpansWithTheirUnits) {
  const support::ShippedTables tables;
  // 86,700,000 ms is one day and five minutes: the first three forms skip the empty hours, while
  // the last writes the two largest units, "1d0h". In a negative span both parts carry the sign.
  for (const auto& [milliseconds, expected] : std::map<int32_t, std::string>{{0, "0m 0s 0.000s 0m0s"},
                                                                             {5'005, "0m 5s 5.005s 0m5s"},
                                                                             {120'000, "2m 2m 2m 2m0s"},
                                                                             {3'600'020, "1h 1h 1h0.020s 1h0m"},
                                                                             {86'700'000, "1d5m 1d5m 1d5m 1d0h"},
                                                                             {-90'000, "-1m -30s -30.000s -1m-30s"}}) {
    using namespace TimeSpanExtensions;
    const auto span = TimeSpan::FromMilliseconds(milliseconds);
    EXPECT_EQ(Join({ToStringWithUnit(span, false), ToStringWithUnit(span, true), ToStringWithUnit(span, true, true),
                    ToStringTimeOutFormat(span)},
                   " "),
              expected);
  }
}

}  // namespace
}  // namespace models
