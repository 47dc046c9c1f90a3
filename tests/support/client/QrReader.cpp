#include "support/client/QrReader.h"

#include <array>
#include <bit>
#include <vector>

namespace support {
namespace {

using Grid = std::vector<std::vector<bool>>;

struct Blocks {
  int Ec, Short, ShortData, Long;
};
// By version, for the lowest correction level.
constexpr std::array<Blocks, 11> Table{{{0, 0, 0, 0},
                                        {7, 1, 19, 0},
                                        {10, 1, 34, 0},
                                        {15, 1, 55, 0},
                                        {20, 1, 80, 0},
                                        {26, 1, 108, 0},
                                        {18, 2, 68, 0},
                                        {20, 2, 78, 0},
                                        {24, 2, 97, 0},
                                        {30, 2, 116, 0},
                                        {18, 2, 68, 2}}};

bool IsDark(const engine::Picture& picture, int x, int y) {
  const auto pixel = picture.Pixel(x, y);
  return pixel.r + pixel.g + pixel.b < 1.5f;
}

// GF(256) by logarithms, as a reader's tables would have it.
struct Field {
  std::array<int, 256> exp{}, log{};
  Field() {
    int value = 1;
    for (int i = 0; i < 255; ++i) {
      exp[i] = value;
      log[value] = i;
      value <<= 1;
      if (value & 0x100) value ^= 0x11D;
    }
    exp[255] = exp[0];
  }
  int Times(int a, int b) const { return a == 0 || b == 0 ? 0 : exp[(log[a] + log[b]) % 255]; }
};

// A block is a codeword of the code when it vanishes at the generator's roots 2^0 … 2^(ec-1).
bool Syndromes(const std::vector<int>& block, int ec) {
  static const Field field;
  for (int i = 0; i < ec; ++i) {
    int sum = 0;
    for (const int codeword : block) sum = field.Times(sum, field.exp[i]) ^ codeword;
    if (sum != 0) return false;
  }
  return true;
}

int PolyRemainder(int value, int degree, int generator) {
  for (int bit = std::bit_width(static_cast<unsigned>(value)) - 1; bit >= degree; --bit) {
    if (value >> bit & 1) value ^= generator << (bit - degree);
  }
  return value;
}

std::optional<int> ReadFormat(const Grid& grid) {
  int bits = 0;
  const auto put = [&](int i, bool dark) { bits |= static_cast<int>(dark) << i; };
  for (int i = 0; i <= 5; ++i) put(i, grid[i][8]);
  put(6, grid[7][8]);
  put(7, grid[8][8]);
  put(8, grid[8][7]);
  for (int i = 9; i < 15; ++i) put(i, grid[8][14 - i]);
  bits ^= 0x5412;
  for (int data = 0; data < 32; ++data) {
    const int word = data << 10 | PolyRemainder(data << 10, 10, 0x537);
    if (std::popcount(static_cast<unsigned>(word ^ bits)) <= 3) return data;
  }
  return std::nullopt;
}

bool Masked(int mask, int r, int c) {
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
      return (r * c) % 2 + (r * c) % 3 == 0;
    case 6:
      return ((r * c) % 2 + (r * c) % 3) % 2 == 0;
    default:
      return ((r + c) % 2 + (r * c) % 3) % 2 == 0;
  }
}

Grid Reserved(int version) {
  const int size = 4 * version + 17;
  Grid reserved(size, std::vector<bool>(size, false));
  const auto box = [&](int r0, int c0, int r1, int c1) {
    for (int r = std::max(r0, 0); r <= std::min(r1, size - 1); ++r)
      for (int c = std::max(c0, 0); c <= std::min(c1, size - 1); ++c) reserved[r][c] = true;
  };
  box(0, 0, 8, 8);
  box(0, size - 8, 8, size - 1);
  box(size - 8, 0, size - 1, 8);
  box(6, 0, 6, size - 1);
  box(0, 6, size - 1, 6);
  if (version >= 2) {
    const int last = size - 7, count = version / 7 + 2;
    const int step = count == 2 ? last - 6 : (version == 7 ? 16 : version == 8 ? 18 : version == 9 ? 20 : 22);
    std::vector<int> centres{6};
    for (int i = count - 1; i >= 1; --i) centres.insert(centres.begin() + 1, last - (count - 1 - i) * step);
    for (const int r : centres)
      for (const int c : centres) {
        if ((r == 6 && c == 6) || (r == 6 && c == last) || (r == last && c == 6)) continue;
        box(r - 2, c - 2, r + 2, c + 2);
      }
  }
  if (version >= 7) {
    box(0, size - 11, 5, size - 9);
    box(size - 11, 0, size - 9, 5);
  }
  return reserved;
}

// The symbol's upper left corner and width, from its finders: each a dark, light, dark, light, dark run across in the
// proportions 1:1:3:1:1, as a scanner looks for them.
struct Place {
  int Left, Top, Width;
};

// Start and width of each finder that the row crosses through its middle.
std::vector<std::pair<int, int>> FindersIn(const engine::Picture& picture, int y) {
  std::vector<std::pair<int, int>> runs;  // start and length, beginning with a dark one
  for (int x = 0; x < picture.Width();) {
    const bool dark = IsDark(picture, x, y);
    int end = x;
    while (end < picture.Width() && IsDark(picture, end, y) == dark) ++end;
    if (dark || !runs.empty()) runs.emplace_back(x, end - x);
    x = end;
  }
  std::vector<std::pair<int, int>> finders;
  for (size_t i = 0; i + 4 < runs.size(); i += 2) {
    const double unit =
        (runs[i].second + runs[i + 1].second + runs[i + 2].second + runs[i + 3].second + runs[i + 4].second) / 7.0;
    const auto near = [unit](int length, double units) { return std::abs(length - units * unit) < unit * 0.6; };
    if (near(runs[i].second, 1) && near(runs[i + 1].second, 1) && near(runs[i + 2].second, 3) &&
        near(runs[i + 3].second, 1) && near(runs[i + 4].second, 1))
      finders.emplace_back(runs[i].first, runs[i + 4].first + runs[i + 4].second - runs[i].first);
  }
  return finders;
}

// Three finders that make the corners of a square: the upper two in one row, the lower left as far below.
std::optional<Place> Locate(const engine::Picture& picture) {
  const auto alike = [](std::pair<int, int> a, std::pair<int, int> b) {
    return std::abs(a.second - b.second) <= a.second / 5 && std::abs(a.first - b.first) <= a.second / 5;
  };
  for (int y = 0; y < picture.Height(); ++y) {
    const auto finders = FindersIn(picture, y);
    for (size_t a = 0; a < finders.size(); ++a)
      for (size_t b = a + 1; b < finders.size(); ++b) {
        const auto [left, width] = finders[a];
        const auto [otherLeft, otherWidth] = finders[b];
        const int distance = otherLeft - left;
        if (std::abs(width - otherWidth) > width / 5 || distance < 2 * width) continue;
        bool hasLowerLeft = false;
        for (int below = y + distance - 2; below <= y + distance + 2 && below < picture.Height(); ++below)
          for (const auto& finder : FindersIn(picture, below)) hasLowerLeft = hasLowerLeft || alike(finder, finders[a]);
        if (!hasLowerLeft) continue;
        int top = y;
        while (top > 0 && IsDark(picture, left + width / 14, top - 1)) --top;
        return Place{left, top, otherLeft + otherWidth - left};
      }
  }
  return std::nullopt;
}

// The width of the dark top edge of the finder whose corner that is.
int FinderWidthOf(const engine::Picture& picture, int left, int top) {
  int run = 0;
  const int y = top + 1;
  while (left + run < picture.Width() && IsDark(picture, left + run, y)) ++run;
  return run;
}

}  // namespace

std::optional<std::string> ReadQrCode(const engine::Picture& picture) {
  const auto found = Locate(picture);
  if (!found) return std::nullopt;
  const auto [left, top, width] = *found;
  const int size = static_cast<int>(std::lround(width / (FinderWidthOf(picture, left, top) / 7.0)));
  const int version = (size - 17) / 4;
  if (version < 1 || version > 10 || size != 4 * version + 17) return std::nullopt;
  const double module = width / static_cast<double>(size);

  Grid grid(size, std::vector<bool>(size));
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c)
      grid[r][c] =
          IsDark(picture, left + static_cast<int>((c + 0.5) * module), top + static_cast<int>((r + 0.5) * module));

  const auto format = ReadFormat(grid);
  if (!format || (*format >> 3) != 1) return std::nullopt;  // only the lowest correction level
  const int mask = *format & 7;

  const Grid reserved = Reserved(version);
  std::vector<int> codewords;
  int bits = 0, count = 0;
  for (int right2 = size - 1; right2 >= 1; right2 -= 2) {
    if (right2 == 6) right2 = 5;
    const bool upward = ((right2 + 1) & 2) == 0;
    for (int step = 0; step < size; ++step) {
      const int r = upward ? size - 1 - step : step;
      for (int j = 0; j < 2; ++j) {
        const int c = right2 - j;
        if (reserved[r][c]) continue;
        bits = bits << 1 | static_cast<int>(grid[r][c] != Masked(mask, r, c));
        if (++count % 8 == 0) codewords.push_back(bits & 0xFF);
      }
    }
  }

  const Blocks& table = Table[version];
  const int blockCount = table.Short + table.Long;
  std::vector<std::vector<int>> blocks(blockCount);
  size_t next = 0;
  for (int i = 0; i <= table.ShortData; ++i)
    for (int b = 0; b < blockCount; ++b)
      if (i < table.ShortData + (b < table.Short ? 0 : 1)) blocks[b].push_back(codewords.at(next++));
  std::vector<int> data;
  for (const auto& block : blocks) data.insert(data.end(), block.begin(), block.end());
  for (int i = 0; i < table.Ec; ++i)
    for (auto& block : blocks) block.push_back(codewords.at(next++));
  for (const auto& block : blocks)
    if (!Syndromes(block, table.Ec)) return std::nullopt;

  size_t bit = 0;
  const auto read = [&](int width) {
    int value = 0;
    for (int i = 0; i < width; ++i, ++bit) value = value << 1 | (data.at(bit / 8) >> (7 - bit % 8) & 1);
    return value;
  };
  if (read(4) != 0b0100) return std::nullopt;
  const int length = read(version < 10 ? 8 : 16);
  std::string text;
  for (int i = 0; i < length; ++i) text.push_back(static_cast<char>(read(8)));
  return text;
}

}  // namespace support
