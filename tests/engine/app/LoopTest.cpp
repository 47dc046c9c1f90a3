#include <gmock/gmock.h>

#include <cstdlib>

#include "common/async/MessageLooper.h"
#include "common/core/time/Clock.h"
#include "engine/app/Application.h"
#include "engine/scene/Frame.h"
#include "support/common/LogCapture.h"

namespace engine {
namespace {

// In real time, a still screen is not run at 60 frames a second: the loop sleeps until a message from another thread
// (here the scheduler's) wakes it, and the message is handled then rather than at the next heartbeat.
TEST(Loop, AStillScreenSleepsUntilAMessageWakesIt) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const support::LogCapture log;
  auto& looper = common::MessageLooper::Instance();
  Application application;
  const Object owner;
  int frames = 0;
  Frame::OnUpdate().Add(&owner, [&] {
    ++frames;
    looper.RunOnce();
  });

  constexpr int Delay = 600;
  int framesBefore = -1;
  double late = -1;
  looper.DelayPost(Delay, [&, since = common::Stopwatch()] {
    framesBefore = frames;
    late = since.Elapsed().TotalMilliseconds() - Delay;
    Application::Quit();
  });
  looper.DelayPost(5000, [] { Application::Quit(); });  // should it never wake
  application.Run();
  looper.Clear();

  EXPECT_LE(framesBefore, 10) << "60 a second would be 36";
  EXPECT_GE(late, 0);
  EXPECT_LT(late, 400) << "the heartbeat is a second";
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
