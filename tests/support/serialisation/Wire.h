#pragma once

#include "serialisation/codec/MessagePackSerializer.h"

// Wire forms as text, for pinning bytes: "92 02 03".
namespace support {

std::string ToHex(common::ByteSpan bytes);
common::Bytes FromHex(std::string_view hex);

// The plain, uncompressed form.
template <class T>
std::string WireOf(const T& value) {
  return ToHex(serialisation::MessagePackSerializer::Serialize(value, serialisation::Uncompressed));
}

template <class T>
T FromWire(std::string_view hex) {
  return serialisation::MessagePackSerializer::Deserialize<T>(FromHex(hex));
}

// Why the bytes cannot be read as a T; empty when they can.
std::string ReadFailure(common::FunctionRef<void()> read);
template <class T>
std::string ReadFailure(std::string_view hex) {
  return ReadFailure([&] { FromWire<T>(hex); });
}

}  // namespace support
