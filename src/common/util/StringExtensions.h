#pragma once

#include "common/collections/OrderedMap.h"
#include "common/records/Value.h"

namespace common::StringExtensions {

// Each key is taken literally, and each replacement works on the result of the one before.
inline std::string ReplaceWithPlaceholders(std::string text, const OrderedMap<std::string, Value>& placeholders) {
  for (const auto& [key, value] : placeholders) text = ReplaceAll(text, key, value.ToString());
  return text;
}

}  // namespace common::StringExtensions
