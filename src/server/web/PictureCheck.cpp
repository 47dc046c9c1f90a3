#include <array>
#include <cstring>

#include "server/web/Pictures.h"

namespace server::Pictures {
namespace {

constexpr uint32_t LargestSide = 16'384;

uint32_t BigEndian(common::ByteSpan bytes, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t i = 0; i < width; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

bool Sane(uint32_t width, uint32_t height) {
  return width > 0 && height > 0 && width <= LargestSide && height <= LargestSide;
}

// The signature, a header with a size first, chunks that fit, image data, and the end chunk last.
bool IsPng(common::ByteSpan bytes) {
  constexpr std::array<uint8_t, 8> Signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < Signature.size() || std::memcmp(bytes.data(), Signature.data(), Signature.size()) != 0)
    return false;
  size_t at = Signature.size();
  bool first = true, data = false;
  while (at + 12 <= bytes.size()) {
    const uint32_t length = BigEndian(bytes, at, 4);
    if (length > bytes.size() - at - 12) return false;
    const std::string_view type(reinterpret_cast<const char*>(bytes.data() + at + 4), 4);
    if (first && (type != "IHDR" || length != 13 || !Sane(BigEndian(bytes, at + 8, 4), BigEndian(bytes, at + 12, 4))))
      return false;
    first = false;
    if (type == "IDAT") data = true;
    at += 12 + length;
    if (type == "IEND") return data && at == bytes.size();
  }
  return false;
}

// Start of image, segments that fit, a frame header with a size, the scan, and the end of image at the end.
bool IsJpeg(common::ByteSpan bytes) {
  if (bytes.size() < 4 || BigEndian(bytes, 0, 2) != 0xffd8 || BigEndian(bytes, bytes.size() - 2, 2) != 0xffd9)
    return false;
  size_t at = 2;
  bool framed = false;
  while (at + 4 <= bytes.size()) {
    if (static_cast<uint8_t>(bytes[at]) != 0xff) return false;
    const uint8_t marker = static_cast<uint8_t>(bytes[at + 1]);
    if (marker == 0xff) {  // fill bytes before a marker
      ++at;
      continue;
    }
    const uint32_t length = BigEndian(bytes, at + 2, 2);
    if (length < 2 || at + 2 + length > bytes.size()) return false;
    const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      if (length < 8 || !Sane(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2))) return false;
      framed = true;
    }
    if (marker == 0xda) return framed;  // the entropy-coded scan runs on to the end of image
    at += 2 + length;
  }
  return false;
}

}  // namespace

bool IsPicture(common::ByteSpan bytes) { return IsPng(bytes) || IsJpeg(bytes); }

bool IsPictureName(std::string_view name) {
  constexpr std::string_view Small = "-small";
  if (name.ends_with(Small)) name.remove_suffix(Small.size());
  return name.size() == 32 && name.find_first_not_of("0123456789abcdef") == name.npos;
}

}  // namespace server::Pictures
