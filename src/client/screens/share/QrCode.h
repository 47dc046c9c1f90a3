#pragma once

#include <string_view>
#include <vector>

namespace client {

// A QR code symbol of a text, in byte mode with the lowest error correction, in the smallest of versions 1 to 10 that
// holds it (up to 271 bytes), with the mask that leaves the fewest confusing patterns. Modules are indexed by row and
// column from the upper left; true is dark.
class QrCode {
 public:
  static constexpr int MaxVersion = 10;

  // Throws for a text too long for the largest version.
  explicit QrCode(std::string_view text);

  int Version() const { return m_version; }
  int Size() const { return m_size; }
  int Mask() const { return m_mask; }
  bool Module(int row, int column) const { return m_modules[static_cast<size_t>(row) * m_size + column]; }

 private:
  int m_version = 1;
  int m_size = 21;
  int m_mask = 0;
  std::vector<bool> m_modules;
};

}  // namespace client
