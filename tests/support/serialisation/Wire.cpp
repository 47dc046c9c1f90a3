/*
 * Converts bytes to spaced hex pairs and back, and reports the innermost reason why a read fails.
 */
#include "support/serialisation/Wire.h"

#include "common/core/Format.h"

namespace support {

using namespace common;

std::string ToHex(ByteSpan bytes) {
  std::vector<std::string> pairs;
  for (const uint8_t byte : bytes) pairs.push_back(ToText(byte, "X2"));
  return Join(pairs, " ");
}

Bytes FromHex(std::string_view hex) {
  // Spaces are dropped first, so "92 02 03" and "920203" both give three bytes.
  const std::string digits = ReplaceAll(hex, " ", "");
  Bytes bytes;
  for (size_t i = 0; i < digits.size(); i += 2)
    bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  return bytes;
}

std::string ReadFailure(FunctionRef<void()> read) {
  try {
    read();
    return {};
  } catch (const std::exception& failure) {
    // Rethrows the nested cause, if there is one, into a further call that catches it in turn. An
    // empty result means that nothing was nested, and this exception's own message is the answer.
    const std::string cause = ReadFailure([&] { std::rethrow_if_nested(failure); });
    return cause.empty() ? failure.what() : cause;
  }
}

}  // namespace support
