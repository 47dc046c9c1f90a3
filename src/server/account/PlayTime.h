#pragma once

#include <map>
#include <set>

#include "common/timers/Timer.h"
#include "server/core/Feature.h"

namespace server {

// The rules for minors who gave their real name, while the client configuration's `EnabledAntiAddiction` is on: no
// play in the curfew's hours (`Misc::UnderageCannotLoginTimeRanges`), and a daily allowance of time in the game
// (`MinorsDailyPlayTime`), renewed at the server's midnight. Both go by the server's clock, as the client reckons it.
// What a minor has played today is kept across sign-ins and restarts (counted each minute, so that a crash loses
// little), and a session in the game ends when the allowance runs out or a curfew begins.
class PlayTime : public Feature<PlayTime> {
 public:
  void Start();

  // Whether the rules hold for an account with that real name.
  static bool Limits(bool isRealName, DateTime birthday);
  // Refuses a minor in the curfew's hours (`InUnderageCannotLoginTimeRanges`), or with nothing left of today's
  // allowance (`AntiAddictionExpired`).
  static void RequireMayPlay(int32_t userId);
  // Today's allowance less what that user has played today, in whole seconds.
  int64_t Remaining(int32_t userId) const;

  // From a sign-in or a real-name check on, the user's time in the game is counted, or no longer.
  void Follow(int32_t userId, bool limited);
  // Refuses a followed user's entry to the game as `RequireMayPlay` does.
  void RequireMayEnter(int32_t userId) const;

 private:
  struct Playing {
    int64_t Since{};  // the server's Unix time in milliseconds, from which the time is not counted yet
    Timer End{TimerType::System, "PlayTimeEnd"};
  };

  void Entered(int32_t userId);
  void Arm(int32_t userId, Playing& playing);
  void Left(int32_t userId);
  void TimeIsUp(int32_t userId);
  // Adds what the user has played since it was last counted to today's record.
  void Count(int32_t userId, Playing& playing);

  std::set<int32_t> m_followed;
  std::map<int32_t, Playing> m_playing;
  Timer m_checkpoint{TimerType::System, "PlayTimeCheckpoint"};
};

}  // namespace server
