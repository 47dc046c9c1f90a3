#include "server/core/Session.h"

#include <gmock/gmock.h>

#include "common/core/time/Clock.h"
#include "models/general/EC.h"
#include "network/service/NetMessageManager.h"
#include "server/core/Requests.h"
#include "support/network/RecordingConnection.h"

namespace server {
namespace {

constexpr int32_t Ann = 1'000'123;

// A sign-in puts out the session of its user that signed in before it was sent,
// and only that: one that waited, for its turn behind a spent budget or for its
// hash, while the player signed in again elsewhere must not put out the later
// one, whose client would quit.
TEST(Sessions, ASignInPutsOutOnlyASessionThatSignedInBeforeItWasSent) {
  NetMessageManager::Instance().Start();
  Clock::Freeze();
  const auto now = [] { return Clock::Monotonic().Ticks; };
  Session late{New<support::RecordingConnection>()}, again{New<support::RecordingConnection>()},
      later{New<support::RecordingConnection>()};
  late.Arrived = now();  // sent, and left waiting
  Clock::Advance(TimeSpan::FromSeconds(1));
  again.Arrived = now();
  Sessions::Instance().SignIn(again, Ann);

  Clock::Advance(TimeSpan::FromSeconds(1));
  try {
    Sessions::Instance().SignIn(late, Ann);
    ADD_FAILURE() << "the late sign-in was let in";
  } catch (const Refusal& refusal) {
    EXPECT_EQ(refusal.ErrorCode, EC::LoginFail);
  }
  EXPECT_EQ(late.UserId, 0);
  EXPECT_EQ(again.UserId, Ann) << "the later session stays";

  later.Arrived = now();
  Sessions::Instance().SignIn(later, Ann);
  EXPECT_EQ(again.UserId, 0) << "put out by one sent after it signed in";
  EXPECT_EQ(later.UserId, Ann);
  Sessions::Instance().SignOut(later);

  Session ended{New<support::RecordingConnection>()};
  ended.End();
  EXPECT_THROW(Sessions::Instance().SignIn(ended, Ann), Refusal) << "nothing signs in for an ended connection";
  EXPECT_EQ(ended.UserId, 0);
  Clock::Release();
}

}  // namespace
}  // namespace server
