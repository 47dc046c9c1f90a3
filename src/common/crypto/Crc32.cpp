#include "common/crypto/Crc32.h"

#include <array>

namespace common::Crc32 {
namespace {

constexpr uint32_t Polynomial = 0x04C11DB7;

constexpr auto Table = [] {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < table.size(); ++n) {
    uint32_t crc = n << 24;
    for (int step = 0; step < 8; ++step) crc = (crc << 1) ^ (crc >> 31 != 0 ? Polynomial : 0);
    table[n] = crc;
  }
  return table;
}();

}  // namespace

uint32_t Compute(ByteSpan bytes) {
  uint32_t crc = 0xFFFFFFFF;
  for (const uint8_t byte : bytes) crc = Table[(crc >> 24) ^ byte] ^ (crc << 8);
  return crc;
}

}  // namespace common::Crc32
