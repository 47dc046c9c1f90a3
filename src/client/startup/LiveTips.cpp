#include "client/startup/LiveTips.h"

#include "client/startup/LiveLanguage.h"
#include "common/core/Format.h"
#include "engine/Ui.h"

namespace client {

COMPONENT(LiveTips, m_Tips, m_TimerInterval);

void LiveTips::Init() {
  if (!m_Timer) m_Timer.NowAndEvery(m_TimerInterval, this, &LiveTips::OnTick);
}

// The first tip also marks the end of a round, and so stays for two ticks.
void LiveTips::OnTick() {
  constexpr int32_t Count = 5;
  m_Tips->SetText(LiveLanguage::GetLanguage(Format("STR_Tips_{0}", m_currentIndex % Count + 1)));
  m_currentIndex = (m_currentIndex + 1) % (Count + 1);
}

}  // namespace client
