#include "common/core/log/RepeatedFault.h"

#include <gmock/gmock.h>

#include "common/core/time/Clock.h"
#include "support/common/LogCapture.h"

namespace common {
namespace {

using testing::ElementsAre;

struct RepeatedFaultTest : testing::Test {
  support::LogCapture log;
  RepeatedFault disk{"The store cannot write"};

  RepeatedFaultTest() { Clock::Freeze(); }
  ~RepeatedFaultTest() override { Clock::Release(); }

  // Sixty times a second, as a full disk fails every commit under a few players.
  void Repeat(int32_t times) {
    for (int32_t i = 0; i < times; ++i) {
      disk.Happened(Format("disk full #{0}", i));
      Clock::Advance(TimeSpan::FromMilliseconds(50));
    }
  }
};

TEST_F(RepeatedFaultTest, ThirtySecondsOfAFaultAreToldInALineForItsBeginningOneAPeriodAndOneForItsEnd) {
  Repeat(600);
  EXPECT_TRUE(disk.Lasting());
  disk.Ended();
  EXPECT_THAT(log.Warnings(), ElementsAre("The store cannot write: disk full #0",
                                          "The store cannot write: 200 times more in the last 10 s, still going on; "
                                          "the last: disk full #200",
                                          "The store cannot write: 200 times more in the last 10 s, still going on; "
                                          "the last: disk full #400"));
  EXPECT_THAT(log.Lines(LogType::Info), ElementsAre("The store cannot write: over, after 600 times in 30 s"));
  EXPECT_FALSE(disk.Lasting());
}

// Each time that it begins anew it is told anew, and counts from nothing, whether its end was told or it only stopped
// for a whole period, as a door's refusals do; an end with no fault tells nothing.
TEST_F(RepeatedFaultTest, AFaultThatComesBackIsToldAgainAndAnEndWithoutOneIsSilent) {
  disk.Ended();
  Repeat(3);
  disk.Ended();
  disk.Ended();
  Clock::Advance(TimeSpan::FromMinutes(5));
  Repeat(2);
  Clock::Advance(TimeSpan::FromSeconds(9));
  Repeat(1);  // within a period of the last: the same
  Clock::Advance(TimeSpan::FromSeconds(10));
  Repeat(1);
  EXPECT_THAT(log.Warnings(),
              ElementsAre("The store cannot write: disk full #0", "The store cannot write: disk full #0",
                          "The store cannot write: disk full #0"));
  EXPECT_THAT(log.Lines(LogType::Info), ElementsAre("The store cannot write: over, after 3 times in 0 s",
                                                    "The store cannot write: over, after 3 times in 9 s"));
  EXPECT_TRUE(disk.Lasting());
}

}  // namespace
}  // namespace common
