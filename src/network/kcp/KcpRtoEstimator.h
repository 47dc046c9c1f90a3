#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace network {

// The retransmission time-out in milliseconds: the smoothed round trip plus four times its variation.
class KcpRtoEstimator {
 public:
  static constexpr uint32_t Initial = 200;
  static constexpr uint32_t Maximum = 60'000;

  // `granularity` is the flush interval, by which any acknowledgement may be late.
  KcpRtoEstimator(uint32_t minimum, uint32_t granularity) : m_minimum(minimum), m_granularity(granularity) {}

  uint32_t Rto() const { return m_rto; }

  void AddSample(int64_t roundTrip) {
    if (m_smoothed == 0) {
      m_smoothed = roundTrip;
      m_variation = roundTrip / 2;
    } else {
      m_variation = (3 * m_variation + std::abs(roundTrip - m_smoothed)) / 4;
      m_smoothed = std::max<int64_t>((7 * m_smoothed + roundTrip) / 8, 1);
    }
    const int64_t rto = m_smoothed + std::max(m_granularity, 4 * m_variation);
    m_rto = static_cast<uint32_t>(std::clamp<int64_t>(rto, m_minimum, Maximum));
  }

 private:
  int64_t m_minimum;
  int64_t m_granularity;
  int64_t m_smoothed = 0;
  int64_t m_variation = 0;
  uint32_t m_rto = Initial;
};

}  // namespace network
