/*
 * Runs one countdown through two counts and checks when it reports its last second and when its
 * mask lifts.
 */
#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/fight/fight/hud/Countdowns.h"
#include "support/client/ViewTest.h"

namespace client {
namespace {

using ReadyCountdown = support::ViewTest;

TEST_F(ReadyCountdown, TellsOnceThatTheLastSecondHasBegunThenUncoversTheBoard) {
  const auto countdown = Instantiate("Views/Fight/Pieces/ReadyCountdown")->GetComponent<FightingCountdown>();
  std::vector<int> secondsAtTheEnd;
  // Each call appends the seconds held at that moment, so the list's length also counts the calls.
  countdown->OnTickEnd.Add(this, [&] { secondsAtTheEnd.push_back(countdown->GetNode().Get("seconds").AsInt()); });

  countdown->StartCount(1'800);
  EXPECT_TRUE(countdown->GetNode().Get("masked").AsBool());
  ASSERT_TRUE(driver.WaitUntil([&] { return !secondsAtTheEnd.empty(); }, 3));
  EXPECT_THAT(secondsAtTheEnd, testing::ElementsAre(1));
  ASSERT_TRUE(driver.WaitUntil([&] { return !countdown->GetNode().Get("masked").AsBool(); }, 3));
  // Checked again once the mask is gone, since a repeated report would have added an entry.
  EXPECT_THAT(secondsAtTheEnd, testing::ElementsAre(1));

  countdown->StartCount(900);  // a count that begins in its last second tells it at once
  driver.Step();
  countdown->Stop();
  driver.Step(3);
  // The list carries over: one entry from the 1800 ms count, one from the 900 ms count.
  EXPECT_THAT(secondsAtTheEnd, testing::ElementsAre(1, 1));
}

}  // namespace
}  // namespace client
