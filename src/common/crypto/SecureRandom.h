#pragma once

#include "common/bytes/Bytes.h"

namespace common {

// Unpredictable bytes, for keys, salts and tokens. Game logic draws from SafeRandom, which tests can seed.
Bytes SecureRandomBytes(size_t count);

}  // namespace common
