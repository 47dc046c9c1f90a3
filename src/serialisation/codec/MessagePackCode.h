/*
 * Defines the first-byte codes, the extension types and the error that the codec shares, with
 * tests that sort a code into its family. Reader and writer do arithmetic on the codes, so a
 * family's members must stay adjacent and in order of width.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "common/core/Namespaces.h"

namespace serialisation {

struct SerializationError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The first byte of a MessagePack item. The "Fix" forms carry a small number or length in their low bits.
namespace MessagePackCode {

constexpr uint8_t MaxPositiveFixInt = 0x7F, FixMap = 0x80, FixArray = 0x90, FixStr = 0xA0, Nil = 0xC0, False = 0xC2,
                  True = 0xC3, Bin8 = 0xC4, Bin16 = 0xC5, Bin32 = 0xC6, Ext8 = 0xC7, Ext16 = 0xC8, Ext32 = 0xC9,
                  Float32 = 0xCA, Float64 = 0xCB, UInt8 = 0xCC, UInt16 = 0xCD, UInt32 = 0xCE, UInt64 = 0xCF,
                  Int8 = 0xD0, Int16 = 0xD1, Int32 = 0xD2, Int64 = 0xD3, FixExt1 = 0xD4, FixExt16 = 0xD8, Str8 = 0xD9,
                  Str16 = 0xDA, Str32 = 0xDB, Array16 = 0xDC, Array32 = 0xDD, Map16 = 0xDE, Map32 = 0xDF,
                  MinNegativeFixInt = 0xE0;

constexpr int8_t TimestampExtension = -1, Lz4BlockArrayExtension = 98, Lz4BlockExtension = 99;

constexpr bool IsMap(uint8_t code) { return (code & 0xF0) == FixMap || code == Map16 || code == Map32; }
constexpr bool IsArray(uint8_t code) { return (code & 0xF0) == FixArray || code == Array16 || code == Array32; }
// A fixstr keeps its length in five bits, not four, hence the mask 0xE0: 0xB5 is a string of 21
// bytes.
constexpr bool IsString(uint8_t code) { return (code & 0xE0) == FixStr || (code >= Str8 && code <= Str32); }
constexpr bool IsBinary(uint8_t code) { return code >= Bin8 && code <= Bin32; }
// Two ranges, because the float and integer codes lie between them.
constexpr bool IsExtension(uint8_t code) {
  return (code >= Ext8 && code <= Ext32) || (code >= FixExt1 && code <= FixExt16);
}

std::string_view FormatName(uint8_t code);

}  // namespace MessagePackCode
}  // namespace serialisation
