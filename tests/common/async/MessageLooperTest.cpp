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
    return [this, letter] { ran += letter; };
  }

  support::SteppedTime time;
  MessageLooper& looper = MessageLooper::Instance();
  std::string ran;
};

TEST_F(MessageLooperTest, ASlowFailingActionIsReportedAndEndsThePass) {
  Object owner;
  std::vector<std::string> reports;
  looper.OnRunTimeout.Add(&owner, [&](const std::string& text) { reports.push_back(text); });
  looper.Post([] { Clock::Advance(TimeSpan::FromMilliseconds(2999)); }, "Quick");
  looper.Post(
      [] {
        Clock::Advance(TimeSpan::FromSeconds(3));
        throw std::runtime_error("broken");
      },
      "Slow");
  looper.Post(nullptr);
  looper.Post([&] { looper.Post(Note('a')); });

  EXPECT_THROW(looper.RunOnce(), std::runtime_error);
  EXPECT_THAT(reports, ElementsAre("MessageLooper run action is timeout: Slow - 3000ms"));
  EXPECT_EQ(ran, "");
  looper.RunOnce();
  EXPECT_EQ(ran, "a");
}

TEST_F(MessageLooperTest, ALimitedPassStopsOnlyBeyondItsLimit) {
  looper.Post(Note('a'));
  looper.Post([] { Clock::Advance(TimeSpan{1}); });
  looper.Post(Note('b'));
  looper.RunOnce(0.0);
  EXPECT_EQ(ran, "a");
}

TEST_F(MessageLooperTest, DelayedActionsRunInTheOrderOfTheirEndsUnlessCalledOffInTime) {
  Subscriptions owner;
  looper.DelayPost(300, Note('c'));
  looper.DelayPost(100, Note('a'));
  looper.DelayPost(100, &owner, Note('x'));
  DelayedPost early = looper.DelayPostWithCancellation(100, Note('y'));
  DelayedPost late = looper.DelayPostWithCancellation(200, Note('b'));
  time.Pass(99);
  EXPECT_EQ(ran, "");

  early.Cancel();
  Clock::Advance(TimeSpan::FromMilliseconds(201));
  late.Cancel();
  owner.Clear();
  looper.RunOnce();
  EXPECT_EQ(ran, "abc");

  looper.DelayPost(1, Note('z'));
  looper.Clear();
  time.Pass(1);
  EXPECT_EQ(ran, "abc");
}

TEST_F(MessageLooperTest, RunServesOtherThreadsAndRealDelaysUntilExit) {
  const support::LogCapture log;
  Clock::Freeze(false);
  std::jthread producer([&] {
    looper.Post([] { throw std::runtime_error("broken"); });
    looper.DelayPost(5, [&] {
      looper.Post(Note('a'));
      looper.Exit();
      looper.Post(Note('x'));
    });
  });
  looper.Run();
  EXPECT_EQ(ran, "a");
  EXPECT_EQ(log.Errors().size(), 1U);
}

}  // namespace
}  // namespace common
