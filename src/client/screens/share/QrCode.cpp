#include "client/screens/share/QrCode.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace client {

namespace {

// For the lowest error correction level, by version: codewords of correction per block, and the blocks with their data
// codewords: the first `ShortBlocks` hold `ShortData`, the rest one more.
struct Capacity {
  int EcPerBlock;
  int ShortBlocks;
  int ShortData;
  int LongBlocks;
};
constexpr std::array<Capacity, QrCode::MaxVersion + 1> Capacities{{
    {0, 0, 0, 0},
    {7, 1, 19, 0},
    {10, 1, 34, 0},
    {15, 1, 55, 0},
    {20, 1, 80, 0},
    {26, 1, 108, 0},
    {18, 2, 68, 0},
    {20, 2, 78, 0},
    {24, 2, 97, 0},
    {30, 2, 116, 0},
    {18, 2, 68, 2},
}};

// The centres of the alignment patterns, by version.
const std::array<std::vector<int>, QrCode::MaxVersion + 1> AlignmentCentres{{
    {},
    {},
    {6, 18},
    {6, 22},
    {6, 26},
    {6, 30},
    {6, 34},
    {6, 22, 38},
    {6, 24, 42},
    {6, 26, 46},
    {6, 28, 50},
}};

int DataCodewords(int version) {
  const Capacity& capacity = Capacities.at(version);
  return capacity.ShortBlocks * capacity.ShortData + capacity.LongBlocks * (capacity.ShortData + 1);
}

// The bytes' header and length take 12 bits up to version 9, 20 from version 10.
int CountBits(int version) { return version < 10 ? 8 : 16; }

// Multiplication in GF(256) with the field's polynomial x^8 + x^4 + x^3 + x^2 + 1.
uint8_t Multiply(uint8_t a, uint8_t b) {
  int product = 0;
  for (int bit = 7; bit >= 0; --bit) {
    product = (product << 1) ^ ((product >> 7) * 0x11D);
    product ^= ((b >> bit) & 1) * a;
  }
  return static_cast<uint8_t>(product);
}

bool IsMasked(int mask, int row, int column) {
  const int r = row, c = column;
  switch (mask) {
    case 0:
      return (r + c) % 2 == 0;
    case 1:
      return r % 2 == 0;
    case 2:
      return c % 3 == 0;
    case 3:
      return (r + c) % 3 == 0;
    case 4:
      return (r / 2 + c / 3) % 2 == 0;
    case 5:
      return r * c % 2 + r * c % 3 == 0;
    case 6:
      return (r * c % 2 + r * c % 3) % 2 == 0;
    default:
      return ((r + c) % 2 + r * c % 3) % 2 == 0;
  }
}

// The remainder of `value << bits` by the generator, appended to the value.
int WithCheckBits(int value, int bits, int generator) {
  int remainder = value;
  for (int i = 0; i < bits; ++i) remainder = (remainder << 1) ^ ((remainder >> (bits - 1)) * generator);
  return value << bits | (remainder & ((1 << bits) - 1));
}

}  // namespace

std::vector<uint8_t> QrCode::ErrorCorrection(const std::vector<uint8_t>& data, int count) {
  // The generator's coefficients, highest power first and its leading 1 left out: the product of (x - 2^i).
  std::vector<uint8_t> generator(static_cast<size_t>(count), 0);
  generator.back() = 1;
  uint8_t root = 1;
  for (int i = 0; i < count; ++i) {
    for (size_t j = 0; j < generator.size(); ++j) {
      generator[j] = Multiply(generator[j], root);
      if (j + 1 < generator.size()) generator[j] ^= generator[j + 1];
    }
    root = Multiply(root, 2);
  }
  std::vector<uint8_t> remainder(static_cast<size_t>(count), 0);
  for (const uint8_t byte : data) {
    const uint8_t factor = byte ^ remainder.front();
    remainder.erase(remainder.begin());
    remainder.push_back(0);
    for (size_t j = 0; j < remainder.size(); ++j) remainder[j] ^= Multiply(generator[j], factor);
  }
  return remainder;
}

int QrCode::FormatBits(int mask) {
  constexpr int Low = 1;
  return WithCheckBits(Low << 3 | mask, 10, 0x537) ^ 0x5412;
}

int QrCode::VersionBits(int version) { return WithCheckBits(version, 12, 0x1F25); }

QrCode::QrCode(std::string_view text) {
  const auto length = static_cast<int>(text.size());
  while (4 + CountBits(m_version) + 8 * length > 8 * DataCodewords(m_version)) {
    if (++m_version > MaxVersion) throw std::invalid_argument("Too long for a QR code");
  }
  m_size = 4 * m_version + 17;

  // The bit stream: byte mode, the length, the bytes, a terminator, then padding to the capacity.
  const int capacity = DataCodewords(m_version);
  std::vector<bool> bits;
  const auto append = [&bits](int value, int count) {
    for (int i = count - 1; i >= 0; --i) bits.push_back(((value >> i) & 1) != 0);
  };
  append(0b0100, 4);
  append(length, CountBits(m_version));
  for (const char c : text) append(static_cast<uint8_t>(c), 8);
  append(0, std::min(4, 8 * capacity - static_cast<int>(bits.size())));
  append(0, static_cast<int>((8 - bits.size() % 8) % 8));
  std::vector<uint8_t> data;
  for (size_t i = 0; i < bits.size(); i += 8) {
    int byte = 0;
    for (size_t j = 0; j < 8; ++j) byte = byte << 1 | static_cast<int>(bits[i + j]);
    data.push_back(static_cast<uint8_t>(byte));
  }
  for (uint8_t pad = 0xEC; static_cast<int>(data.size()) < capacity; pad ^= 0xEC ^ 0x11) data.push_back(pad);

  // Split into blocks, correct each, and interleave.
  const Capacity& layout = Capacities.at(m_version);
  std::vector<std::vector<uint8_t>> blocks, corrections;
  size_t taken = 0;
  for (int block = 0; block < layout.ShortBlocks + layout.LongBlocks; ++block) {
    const size_t size = static_cast<size_t>(layout.ShortData) + (block < layout.ShortBlocks ? 0u : 1u);
    blocks.emplace_back(data.begin() + static_cast<std::ptrdiff_t>(taken),
                        data.begin() + static_cast<std::ptrdiff_t>(taken + size));
    corrections.push_back(ErrorCorrection(blocks.back(), layout.EcPerBlock));
    taken += size;
  }
  std::vector<uint8_t> codewords;
  for (size_t i = 0; i <= static_cast<size_t>(layout.ShortData); ++i) {
    for (const auto& block : blocks) {
      if (i < block.size()) codewords.push_back(block[i]);
    }
  }
  for (size_t i = 0; i < static_cast<size_t>(layout.EcPerBlock); ++i) {
    for (const auto& correction : corrections) codewords.push_back(correction[i]);
  }

  m_modules.assign(static_cast<size_t>(m_size) * static_cast<size_t>(m_size), false);
  m_isFunction.assign(m_modules.size(), false);
  DrawFunctionPatterns();
  DrawCodewords(codewords);

  // The mask that leaves the fewest confusing patterns.
  int best = -1;
  for (int mask = 0; mask < 8; ++mask) {
    ApplyMask(mask);
    DrawFormat(mask);
    const int penalty = Penalty();
    if (best < 0 || penalty < best) {
      best = penalty;
      m_mask = mask;
    }
    ApplyMask(mask);  // undoes it
  }
  ApplyMask(m_mask);
  DrawFormat(m_mask);
}

void QrCode::Set(int row, int column, bool dark, bool isFunction) {
  m_modules[Index(row, column)] = dark;
  if (isFunction) m_isFunction[Index(row, column)] = true;
}

void QrCode::DrawFunctionPatterns() {
  for (int i = 0; i < m_size; ++i) {
    Set(6, i, i % 2 == 0);
    Set(i, 6, i % 2 == 0);
  }
  DrawFinder(3, 3);
  DrawFinder(3, m_size - 4);
  DrawFinder(m_size - 4, 3);

  const auto& centres = AlignmentCentres.at(m_version);
  const int last = centres.empty() ? 0 : centres.back();
  for (const int row : centres) {
    for (const int column : centres) {
      if ((row == 6 && (column == 6 || column == last)) || (row == last && column == 6)) continue;
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) Set(row + dy, column + dx, std::max(std::abs(dx), std::abs(dy)) != 1);
      }
    }
  }

  DrawFormat(0);  // reserves its modules
  if (m_version >= 7) {
    const int bits = VersionBits(m_version);
    for (int i = 0; i < 18; ++i) {
      const bool dark = ((bits >> i) & 1) != 0;
      const int a = m_size - 11 + i % 3, b = i / 3;
      Set(b, a, dark);
      Set(a, b, dark);
    }
  }
}

void QrCode::DrawFinder(int row, int column) {
  for (int dy = -4; dy <= 4; ++dy) {
    for (int dx = -4; dx <= 4; ++dx) {
      const int r = row + dy, c = column + dx;
      if (r < 0 || r >= m_size || c < 0 || c >= m_size) continue;
      const int distance = std::max(std::abs(dx), std::abs(dy));
      Set(r, c, distance != 2 && distance != 4);
    }
  }
}

// Bit 0 is the least significant. The first copy runs around the upper left finder, the second is split between the
// other two, beside the module that is always dark.
void QrCode::DrawFormat(int mask) {
  const int bits = FormatBits(mask);
  const auto bit = [bits](int i) { return ((bits >> i) & 1) != 0; };
  for (int i = 0; i <= 5; ++i) Set(i, 8, bit(i));
  Set(7, 8, bit(6));
  Set(8, 8, bit(7));
  Set(8, 7, bit(8));
  for (int i = 9; i < 15; ++i) Set(8, 14 - i, bit(i));
  for (int i = 0; i < 8; ++i) Set(8, m_size - 1 - i, bit(i));
  for (int i = 8; i < 15; ++i) Set(m_size - 15 + i, 8, bit(i));
  Set(m_size - 8, 8, true);
}

// Up and down in columns two wide, from the right, skipping the vertical timing pattern.
void QrCode::DrawCodewords(const std::vector<uint8_t>& codewords) {
  size_t i = 0;
  for (int right = m_size - 1; right >= 1; right -= 2) {
    if (right == 6) right = 5;
    const bool upward = ((right + 1) & 2) == 0;
    for (int step = 0; step < m_size; ++step) {
      const int row = upward ? m_size - 1 - step : step;
      for (int j = 0; j < 2; ++j) {
        const int column = right - j;
        if (m_isFunction[Index(row, column)] || i >= codewords.size() * 8) continue;
        Set(row, column, ((codewords[i >> 3] >> (7 - (i & 7))) & 1) != 0, false);
        ++i;
      }
    }
  }
}

void QrCode::ApplyMask(int mask) {
  for (int row = 0; row < m_size; ++row) {
    for (int column = 0; column < m_size; ++column) {
      if (!m_isFunction[Index(row, column)] && IsMasked(mask, row, column))
        m_modules[Index(row, column)] = !m_modules[Index(row, column)];
    }
  }
}

// Runs of five or more alike, 2×2 squares alike, and an uneven share of dark modules.
int QrCode::Penalty() const {
  int penalty = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (int a = 0; a < m_size; ++a) {
      int run = 0;
      bool colour = false;
      for (int b = 0; b < m_size; ++b) {
        const bool dark = pass == 0 ? Module(a, b) : Module(b, a);
        if (b > 0 && dark == colour) {
          if (++run == 5)
            penalty += 3;
          else if (run > 5)
            ++penalty;
        } else {
          colour = dark;
          run = 1;
        }
      }
    }
  }
  int dark = 0;
  for (int row = 0; row < m_size; ++row) {
    for (int column = 0; column < m_size; ++column) {
      dark += Module(row, column);
      if (row + 1 < m_size && column + 1 < m_size && Module(row, column) == Module(row + 1, column) &&
          Module(row, column) == Module(row, column + 1) && Module(row, column) == Module(row + 1, column + 1))
        penalty += 3;
    }
  }
  const int total = m_size * m_size;
  penalty += std::abs(dark * 20 - total * 10) / total * 10;
  return penalty;
}

}  // namespace client
