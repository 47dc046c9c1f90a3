#pragma once

#include <functional>

#include "common/core/Object.h"
#include "common/timers/Timer.h"
#include "common/util/FlowControl.h"

namespace client {

// Follows the pings of the connection that stands. Slow answers tell the player that his line is slow; a ping that
// goes unanswered past its interval is the server's silence, not the line's, and a player who waits for an answer
// through it is asked what to do.
class ServerSilence : public Object {
 public:
  // Milliseconds from which a ping counts as slow.
  static constexpr int64_t PingTimeOverload = 200;
  // How often a player who waits for an answer is looked at while a ping goes unanswered past its interval; from the
  // first look he is asked whether to connect again or stop waiting.
  static constexpr int64_t SilenceLook = 1000;
  // Looks that a player who chose to try again waits on the same connection before he is asked again.
  static constexpr int TryAgainLooks = 10;

  // The player's answers that are the lobby's to carry out: connecting anew, and quitting.
  ServerSilence(std::function<void()> connectAgain, std::function<void()> quit);

  // With every connection's end: what it waited for has gone with it.
  void Forget();

 private:
  void Follow(bool unanswered);
  void Look();
  void Ask();
  void OnOverload();

  std::function<void()> m_connectAgain, m_quit;
  FlowControl m_pingFlowControl{3, 15};
  Timer m_looks{TimerType::System, "ServerSilence.Looks"};  // while a ping goes unanswered
  bool m_asked = false;                                     // the question is up
  bool m_waitedAgain = false;  // the player has chosen to wait on through this silence once
  int m_looksToSkip = 0;       // before he is asked again
};

}  // namespace client
