/*
 * Names the format that a first byte stands for, by range for the fix forms and by table for the
 * rest.
 */
#include "serialisation/codec/MessagePackCode.h"

namespace serialisation {

std::string_view MessagePackCode::FormatName(uint8_t code) {
  // One entry for each code from 0xC0 to 0xDF, in code order, since the index is the distance from
  // `Nil`: 0xC4 gives entry 4, "bin 8".
  static constexpr std::string_view names[] = {
      "nil",       "(never used)", "false",    "true",     "bin 8",    "bin 16",   "bin 32",   "ext 8",
      "ext 16",    "ext 32",       "float 32", "float 64", "uint 8",   "uint 16",  "uint 32",  "uint 64",
      "int 8",     "int 16",       "int 32",   "int 64",   "fixext 1", "fixext 2", "fixext 4", "fixext 8",
      "fixext 16", "str 8",        "str 16",   "str 32",   "array 16", "array 32", "map 16",   "map 32"};
  if (code < FixMap) return "positive fixint";
  if (code < FixArray) return "fixmap";
  if (code < FixStr) return "fixarray";
  if (code < Nil) return "fixstr";
  return code < MinNegativeFixInt ? names[code - Nil] : "negative fixint";
}

}  // namespace serialisation
