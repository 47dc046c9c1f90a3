#pragma once

#include "common/core/time/TimeSpan.h"

namespace appcore {

// A download's speed in bytes a second, over fixed windows of time. Times are those of `Clock::Monotonic`.
class FileDownloadSpeendCal {
 public:
  explicit FileDownloadSpeendCal(int32_t timeWindowSeconds);

  // That many bytes in all have arrived by that time.
  void UpdateDownloadBytes(TimeSpan time, uint64_t totalSize);
  // Of the present window.
  float CurRealSpeed() const;
  // The mean of the present and the last window, or whichever of them has counted anything.
  float Speed() const;

 private:
  void OpenWindow(TimeSpan time);

  TimeSpan m_window, m_start, m_lastUpdateTime;
  uint64_t m_totalBytesInWindow = 0, m_fileTotalSize = 0;
  float m_lastWindowSpeed = 0;
};

}  // namespace appcore
