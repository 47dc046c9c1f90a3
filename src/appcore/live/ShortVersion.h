#pragma once

#include <compare>

#include "common/core/Strings.h"

namespace appcore {

struct ShortVersion {
  int32_t Major = 0;
  int32_t Minor = 0;
  int32_t Revision = 0;

  // Never fails: a piece that is missing or no number counts as 0.
  static ShortVersion Parse(std::string_view text);
  std::string ToString() const;

  auto operator<=>(const ShortVersion&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

// The version that this package was built as.
std::string ApplicationVersion();

}  // namespace appcore
