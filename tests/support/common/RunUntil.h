#pragma once

#include <string_view>

#include "common/core/FunctionRef.h"

namespace support {

// Runs the main-thread queue until the condition holds. Throws, naming what it waited for, after 30 s.
void RunUntil(common::FunctionRef<bool()> condition, std::string_view what = "the condition");

}  // namespace support
