#pragma once

#include "common/records/Json.h"

namespace common {

// A command as it travels: the id of its class, and its encoded body.
struct Command {
  uint16_t Id{};
  Binary Bytes;
};

// The body of a command is the JSON of its record table.
namespace CommandSerializer {

inline constexpr size_t MaxBufferSize = 8192;

// Throws std::length_error for a body beyond `MaxBufferSize`.
template <class T>
Bytes Serialize(const T& command) {
  const std::string text = ToJsonText(command);
  if (text.size() > MaxBufferSize) throw std::length_error("The command is too large");
  return {text.begin(), text.end()};
}

template <class T>
Shared<T> Deserialize(ByteSpan bytes) {
  return ParseJson<Shared<T>>(AsText(bytes));
}

}  // namespace CommandSerializer
}  // namespace common
