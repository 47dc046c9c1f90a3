/*
 * Turns the picture into one grey byte per pixel, row by row from y = 0, has ZXing look for a
 * symbol in that buffer, and returns the bytes of one that passes every check.
 */
#include "support/client/QrReader.h"

// The reader's texts are plain UTF-8 strings.
#define ZX_USE_UTF8
#include <ReadBarcode.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace support {

std::optional<std::string> ReadQrCode(const engine::Picture& picture) {
  const int width = picture.Width(), height = picture.Height();
  std::vector<uint8_t> grey(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto pixel = picture.Pixel(x, y);
      // The mean of the three channels, clamped because a value outside 0 to 1 would not fit a
      // byte: 0.5 becomes lround(127.5) = 128.
      const float light = std::clamp((pixel.r + pixel.g + pixel.b) / 3, 0.0f, 1.0f);
      grey[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(std::lround(light * 255));
    }
  }
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::QRCode).setTryRotate(false);
  const auto result = ZXing::ReadBarcode({grey.data(), width, height, ZXing::ImageFormat::Lum}, hints);
  if (!result.isValid() || result.orientation() != 0 || result.isMirrored() || result.ecLevel() != "L")
    return std::nullopt;
  return std::string(result.bytes().begin(), result.bytes().end());
}

}  // namespace support
