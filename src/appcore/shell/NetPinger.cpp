#include "appcore/shell/NetPinger.h"

#include "common/util/UnixTimestamp.h"
#include "serialisation/account/ServiceMessages.h"

namespace appcore {

void NetPinger::Start() {
  Follow(NetClientServiceManager::Instance().OnConnected, &NetPinger::Begin);
  Follow(NetClientServiceManager::Instance().OnDisconnected, &NetPinger::StopTimers);
  Handle<PingRspMsg>([this](const PingRspMsg& answer) {
    const int64_t now = UnixTimestamp::NowInMilliseconds();
    Measured(now - std::clamp<int64_t>(answer.Timestamp, 0, now));
    OnAnswered(*this, answer.Timestamp);
  });
  if (NetClientServiceManager::Instance().Connected()) Begin();
}

void NetPinger::Stop() {
  Manager::Stop();
  StopTimers();
}

void NetPinger::Begin() {
  m_pingTimer.Every(PingInterval, this, &NetPinger::Ping);
  Ping();
}

void NetPinger::StopTimers() {
  m_pingTimer.Stop();
  m_pingTimeoutTimer.Stop();
}

void NetPinger::Ping() {
  if (SendRequest(PingReqMsg{UnixTimestamp::NowInMilliseconds()}) != EC::Success) return;
  // A running time-out is left alone: it is as long as the interval, so each ping would put it off for ever.
  if (!m_pingTimeoutTimer) m_pingTimeoutTimer.After(PingInterval, this, [this] { Measured(PingInterval); });
}

void NetPinger::Measured(int64_t time) {
  Time = time;
  m_pingTimeoutTimer.Stop();
  OnTimeChanged(*this);
}

}  // namespace appcore
