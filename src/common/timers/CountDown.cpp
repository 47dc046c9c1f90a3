#include "common/timers/CountDown.h"

namespace common {

// Any handler may destroy the count-down, so its life is checked after each event.

void CountDown::Start() {
  if (m_timer) return;
  m_seconds = TotalSeconds;
  m_timer.Every(1000, this, &CountDown::Tick);
  const Life life = CurrentLife();
  OnStart(*this);
  if (!life.IsOver()) OnChanged(*this);
}

void CountDown::Stop() {
  if (!m_timer) return;
  m_seconds = 0;
  m_timer.Stop();
  OnStop(*this);
}

void CountDown::Restart() {
  const Life life = CurrentLife();
  Stop();
  if (!life.IsOver()) Start();
}

void CountDown::Tick() {
  if (m_seconds < 1) return;
  --m_seconds;
  const Life life = CurrentLife();
  OnChanged(*this);
  if (life.IsOver() || m_seconds != 0) return;
  OnCompleted(*this);
  if (!life.IsOver()) Stop();
}

}  // namespace common
