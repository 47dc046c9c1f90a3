/*
 * Turns running totals into a speed, one window at a time. Each update either extends the present
 * window or, once that has run out, keeps its speed and opens the next.
 */
#include "appcore/resources/bundles/FileDownloadSpeendCal.h"

#include "common/core/time/Clock.h"

namespace appcore {

FileDownloadSpeendCal::FileDownloadSpeendCal(int32_t timeWindowSeconds)
    : m_window(TimeSpan::FromSeconds(timeWindowSeconds)) {
  OpenWindow(Clock::Monotonic());
}

void FileDownloadSpeendCal::OpenWindow(TimeSpan time) {
  m_start = time;
  // Until a second update comes, the bytes that opened a window are spread over its whole length:
  // 600 bytes in a 2-second window read as 300 a second, not as a division by zero.
  m_lastUpdateTime = time + m_window;
  m_totalBytesInWindow = 0;
}

void FileDownloadSpeendCal::UpdateDownloadBytes(TimeSpan time, uint64_t totalSize) {
  if (time < m_start + m_window) {
    m_lastUpdateTime = time;
  } else {
    m_lastWindowSpeed = CurRealSpeed();
    OpenWindow(time);
  }
  m_totalBytesInWindow += totalSize - std::exchange(m_fileTotalSize, totalSize);
}

float FileDownloadSpeendCal::CurRealSpeed() const {
  const auto seconds = float((m_lastUpdateTime - m_start).TotalSeconds());
  return seconds > 0 ? m_totalBytesInWindow / seconds : 0;
}

float FileDownloadSpeendCal::Speed() const {
  const float present = CurRealSpeed();
  return present > 0 && m_lastWindowSpeed > 0 ? (present + m_lastWindowSpeed) / 2
                                              : std::max(present, m_lastWindowSpeed);
}

}  // namespace appcore
