#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/core/FunctionRef.h"

// What the text forms of `DateTime` and `TimeSpan` have in common.
namespace common::detail {

// Replaces each run of one letter by the number that `field` gives for it, padded to the run's length. A run of f is
// the second's fraction; letters without a number, and what follows a backslash, are copied.
std::string FillTimePattern(std::string_view pattern, int64_t ticks,
                            FunctionRef<std::optional<int>(char, size_t)> field);

// ".5" for half a second; nothing for a whole one.
std::string ShortestFraction(int64_t ticks);

// Reads "hh:mm[:ss[.fffffff]]" as ticks within one day.
std::optional<int64_t> ParseTimeOfDay(std::string_view text);

}  // namespace common::detail
