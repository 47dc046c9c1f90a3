/*
 * Raises m_OnTick at an interval, from creation on or only while the component is enabled, as its
 * flags say.
 */
#include "client/widgets/TimerWrapper.h"

#include "engine/scene/Binding.h"

namespace client {

COMPONENT(TimerWrapper, m_OnTick, m_TimerInterval, m_bActiveImmediately, m_OnlyActiveWhenEnable, m_bAutoRun);

void TimerWrapper::Start() {
  // With m_bAutoRun and m_OnlyActiveWhenEnable both set, two callbacks call Start; a running timer
  // is not restarted.
  if (m_timer.Active()) return;
  const auto tick = [this] { m_OnTick(); };
  m_bActiveImmediately ? m_timer.NowAndEvery(m_TimerInterval, this, tick) : m_timer.Every(m_TimerInterval, this, tick);
}

void TimerWrapper::OnCreated() {
  if (m_bAutoRun) Start();
}

void TimerWrapper::OnEnabled() {
  if (m_OnlyActiveWhenEnable) Start();
}

void TimerWrapper::OnDisabled() {
  if (m_OnlyActiveWhenEnable) Stop();
}

}  // namespace client
