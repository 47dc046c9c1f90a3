#pragma once

#include <optional>
#include <string>

#include "engine/services/Picture.h"

namespace support {

// Reads a QR code of the kind that the game draws (byte mode, versions 1 to 10) from an upright picture that holds it
// with its light quiet zone, among anything else, as a phone would: it finds the two upper finders, samples the
// modules, reads the format, unmasks, checks every block's error correction and decodes the bytes. Empty when any of
// that fails.
std::optional<std::string> ReadQrCode(const engine::Picture& picture);

}  // namespace support
