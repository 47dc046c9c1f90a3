#pragma once

#include <string_view>
#include <vector>

namespace client {

// A QR code symbol of a text, in byte mode with the lowest error correction, in the smallest of versions 1 to 10 that
// holds it (up to 271 bytes). Modules are indexed by row and column from the upper left; true is dark.
class QrCode {
 public:
  static constexpr int MaxVersion = 10;

  // Throws for a text too long for the largest version.
  explicit QrCode(std::string_view text);

  int Version() const { return m_version; }
  int Size() const { return m_size; }
  int Mask() const { return m_mask; }
  bool Module(int row, int column) const { return m_modules[Index(row, column)]; }

  // The parts of the standard that a reader must agree on, for tests.
  static std::vector<uint8_t> ErrorCorrection(const std::vector<uint8_t>& data, int count);
  static int FormatBits(int mask);      // for the lowest correction level, with its check bits and mask applied
  static int VersionBits(int version);  // with its check bits

 private:
  size_t Index(int row, int column) const { return static_cast<size_t>(row) * m_size + column; }
  void Set(int row, int column, bool dark, bool isFunction = true);
  void DrawFunctionPatterns();
  void DrawFinder(int row, int column);
  void DrawFormat(int mask);
  void DrawCodewords(const std::vector<uint8_t>& codewords);
  void ApplyMask(int mask);
  int Penalty() const;

  int m_version = 1;
  int m_size = 21;
  int m_mask = 0;
  std::vector<bool> m_modules;
  std::vector<bool> m_isFunction;
};

}  // namespace client
