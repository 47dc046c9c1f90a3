#include "common/async/MessageLooper.h"

#include <gmock/gmock.h>

#include "common/core/time/Clock.h"
#include "support/common/LogCapture.h"
#include "support/common/SteppedTime.h"

namespace common {
namespace {

using testing::ElementsAre;

struct MessageLooperTest : testing::Test {
  Action Note(char letter) {
    return [this, letter] { Ran += letter; };
  }

  support::SteppedTime Time;
  MessageLooper& Looper = MessageLooper::Instance();
  std::string Ran;
};

TEST_F(MessageLooperTest, ASlowFailingActionIsReportedAndEndsThePass) {
  Object owner;
  std::vector<std::string> reports;
  Looper.OnRunTimeout.Add(&owner, [&](const std::string& text) { reports.push_back(text); });
  Looper.Post([] { Clock::Advance(TimeSpan::FromMilliseconds(2999)); }, "Quick");
  Looper.Post(
      [] {
        Clock::Advance(TimeSpan::FromSeconds(3));
        throw std::runtime_error("broken");
      },
      "Slow");
  Looper.Post(nullptr);
  Looper.Post([&] { Looper.Post(Note('a')); });

  EXPECT_THROW(Looper.RunOnce(), std::runtime_error);
  EXPECT_THAT(reports, ElementsAre("MessageLooper run action is timeout: Slow - 3000ms"));
  EXPECT_EQ(Ran, "");
  Looper.RunOnce();
  EXPECT_EQ(Ran, "a");
}

TEST_F(MessageLooperTest, ALimitedPassStopsOnlyBeyondItsLimit) {
  Looper.Post(Note('a'));
  Looper.Post([] { Clock::Advance(TimeSpan{1}); });
  Looper.Post(Note('b'));
  Looper.RunOnce(0.0);
  EXPECT_EQ(Ran, "a");
}

TEST_F(MessageLooperTest, DelayedActionsRunInTheOrderOfTheirEndsUnlessCalledOffInTime) {
  Subscriptions owner;
  Looper.DelayPost(300, Note('c'));
  Looper.DelayPost(100, Note('a'));
  Looper.DelayPost(100, &owner, Note('x'));
  DelayedPost early = Looper.DelayPostWithCancellation(100, Note('y'));
  DelayedPost late = Looper.DelayPostWithCancellation(200, Note('b'));
  Time.Pass(99);
  EXPECT_EQ(Ran, "");

  early.Cancel();
  Clock::Advance(TimeSpan::FromMilliseconds(201));
  late.Cancel();
  owner.Clear();
  Looper.RunOnce();
  EXPECT_EQ(Ran, "abc");

  Looper.DelayPost(1, Note('z'));
  Looper.Clear();
  Time.Pass(1);
  EXPECT_EQ(Ran, "abc");
}

TEST_F(MessageLooperTest, RunServesOtherThreadsAndRealDelaysUntilExit) {
  const support::LogCapture log;
  Clock::Freeze(false);
  std::jthread producer([&] {
    Looper.Post([] { throw std::runtime_error("broken"); });
    Looper.DelayPost(5, [&] {
      Looper.Post(Note('a'));
      Looper.Exit();
      Looper.Post(Note('x'));
    });
  });
  Looper.Run();
  EXPECT_EQ(Ran, "a");
  EXPECT_EQ(log.Errors().size(), 1U);
}

}  // namespace
}  // namespace common
