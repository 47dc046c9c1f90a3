#pragma once

#include <string_view>

#include "common/core/FunctionRef.h"

namespace support {

// Runs the main-thread queue until the condition holds, and throws, naming what it waited for, after 30 s of real time
// (a frozen clock does not stop that wait).
void RunUntil(common::FunctionRef<bool()> condition, std::string_view what = "the condition");

}  // namespace support
