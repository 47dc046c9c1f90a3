#include "client/screens/share/QrCode.h"

#include <qrcodegen.hpp>

#include <cstdint>
#include <stdexcept>

namespace client {

QrCode::QrCode(std::string_view text) {
  using qrcodegen::QrSegment;
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  const auto code = [&bytes] {
    try {
      // Byte mode even for a text that a denser mode could take, and no stronger correction for spare room.
      return qrcodegen::QrCode::encodeSegments({QrSegment::makeBytes(bytes)}, qrcodegen::QrCode::Ecc::LOW, 1,
                                               MaxVersion, -1, false);
    } catch (const qrcodegen::data_too_long&) {
      throw std::invalid_argument("Too long for a QR code");
    }
  }();
  m_version = code.getVersion();
  m_size = code.getSize();
  m_mask = code.getMask();
  m_modules.resize(static_cast<size_t>(m_size) * static_cast<size_t>(m_size));
  for (int row = 0; row < m_size; ++row) {
    for (int column = 0; column < m_size; ++column)
      m_modules[static_cast<size_t>(row) * m_size + column] = code.getModule(column, row);
  }
}

}  // namespace client
