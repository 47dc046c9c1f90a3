#pragma once

#include "common/core/time/TimeSpan.h"

namespace models::TimeSpanExtensions {

// Every unit that is not zero, as in "1d5m"; the smallest unit when all are.
std::string ToStringWithUnit(TimeSpan span, bool hasSecond, bool hasTotalMs = false);
// Always two units, as in "1d0h".
std::string ToStringTimeOutFormat(TimeSpan span);

}  // namespace models::TimeSpanExtensions
