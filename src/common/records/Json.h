#pragma once

// Records and collections to and from JSON, by their tables. Code that looks inside a `Json` tree includes
// <nlohmann/json.hpp> itself; it is slow to compile, and a `JSON_RECORD` usually does without it.

#include "common/records/TypeOf.h"

namespace common {

// Throws `FormatError` for text that is no JSON.
Shared<Json> ParseJsonTree(std::string_view text);

// Properties fill the members of their names, in any letter case; members that are not mentioned keep their values.
// Enumerations are names or numbers, grids arrays of rows. Throws `FormatError`, naming the place.
void ReadJson(const Type& type, void* value, const Json& json);
std::string WriteJson(const Type& type, const void* value, int indent);

// The record's name and the property's, for each property that `ReadJson` finds no member for.
Event<std::string_view, const std::string&>& OnUnknownJsonMember();

template <class T>
T FromJson(const Json& json) {
  T value{};
  ReadJson(TypeOf<T>, &value, json);
  return value;
}

template <class T>
T ParseJson(std::string_view text) {
  return FromJson<T>(*ParseJsonTree(text));
}

// On one line, unless an indent is given.
template <class T>
std::string ToJsonText(const T& value, int indent = -1) {
  return WriteJson(TypeOf<T>, &value, indent);
}

}  // namespace common
