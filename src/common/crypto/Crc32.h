#pragma once

#include "common/bytes/Bytes.h"

namespace common::Crc32 {

// CRC-32/MPEG-2: not reflected and without a final XOR, so not the CRC of zip files.
uint32_t Compute(ByteSpan bytes);

}  // namespace common::Crc32
