#pragma once

#include "appcore/shell/Manager.h"
#include "common/timers/Timer.h"

namespace appcore {

// Measures the delay of the connection while it stands, also while the player signs in: the server drops a
// connection that says nothing for a while before it enters the game.
class NetPinger : public Manager<NetPinger> {
 public:
  static constexpr int64_t PingInterval = 3000;

  // The latest round trip in milliseconds; `PingInterval` after a ping that got no answer in that time.
  int64_t Time = 0;
  Notice<> OnTimeChanged;
  // Each answer, with the time that its ping carried: the server has handled whatever was sent before that ping.
  Notice<int64_t> OnAnswered;

  void Start();
  void Stop();

 private:
  void Begin();
  void StopTimers();
  void Ping();
  void Measured(int64_t time);

  Timer m_pingTimer{TimerType::System, "NetPinger.PingTimer"};
  Timer m_pingTimeoutTimer{TimerType::System, "NetPinger.PingTimeoutTimer"};
};

}  // namespace appcore
