#include "common/crypto/Crc32.h"

#include <array>

namespace common::Crc32 {
namespace {

constexpr uint32_t Polynomial = 0x04C11DB7;

// Slicing by eight: Tables[k][n] is the CRC of the byte n followed by k zero bytes, so eight bytes take eight look-ups
// that do not wait for each other, instead of eight in a row.
constexpr auto Tables = [] {
  std::array<std::array<uint32_t, 256>, 8> tables{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t crc = n << 24;
    for (int step = 0; step < 8; ++step) crc = (crc << 1) ^ (crc >> 31 != 0 ? Polynomial : 0);
    tables[0][n] = crc;
  }
  for (size_t k = 1; k < tables.size(); ++k) {
    for (uint32_t n = 0; n < 256; ++n) tables[k][n] = tables[0][tables[k - 1][n] >> 24] ^ (tables[k - 1][n] << 8);
  }
  return tables;
}();

}  // namespace

uint32_t Compute(ByteSpan bytes) {
  const auto& t = Tables;
  uint32_t crc = 0xFFFFFFFF;
  const uint8_t* p = bytes.data();
  size_t left = bytes.size();
  for (; left >= 8; left -= 8, p += 8) {
    const uint32_t high = crc ^ (uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]);
    crc = t[7][high >> 24] ^ t[6][(high >> 16) & 0xFF] ^ t[5][(high >> 8) & 0xFF] ^ t[4][high & 0xFF] ^ t[3][p[4]] ^
          t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
  }
  for (; left > 0; --left, ++p) crc = t[0][(crc >> 24) ^ *p] ^ (crc << 8);
  return crc;
}

}  // namespace common::Crc32
