#pragma once

#include <optional>
#include <string>

#include "engine/services/Picture.h"

namespace support {

// Reads a QR code of the kind that the game draws (the lowest error correction) from an upright picture that holds it
// with its light quiet zone, among anything else, as a phone would. Empty when there is none, or when the symbol is
// turned, mirrored or of another correction level.
std::optional<std::string> ReadQrCode(const engine::Picture& picture);

}  // namespace support
