/*
 * Tells which kind of device a client runs on; a value-initialised one is `Undefined`.
 */
#pragma once

#include "common/core/Enum.h"

namespace models {

enum class ClientDeviceType : int32_t { Undefined, Desktop, Mobile };

}  // namespace models
