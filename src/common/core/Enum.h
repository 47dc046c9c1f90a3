#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "common/core/Namespaces.h"

// Gives an enumeration's members their names, for tables and texts. Goes in a .cpp file:
//   ENUM_NAMES(Sex, Female, Male);
#define ENUM_NAMES(Type, ...)                                                 \
  [[maybe_unused]] static const bool PASTE(enumNames, __COUNTER__) = [] {     \
    using enum Type;                                                          \
    return ::common::detail::RegisterEnum<Type>(#__VA_ARGS__, {__VA_ARGS__}); \
  }()

// Lets an enumeration's members be combined as bits. Goes beside the enumeration.
#define ENUM_FLAGS(Type)                                                             \
  constexpr Type operator|(Type a, Type b) { return Type(int32_t(a) | int32_t(b)); } \
  constexpr Type operator&(Type a, Type b) { return Type(int32_t(a) & int32_t(b)); } \
  constexpr Type operator~(Type a) { return Type(~int32_t(a)); }                     \
  constexpr Type& operator|=(Type& a, Type b) { return a = a | b; }                  \
  constexpr Type& operator&=(Type& a, Type b) { return a = a & b; }                  \
  static_assert(std::is_enum_v<Type>)

#define PASTE(a, b) PASTE_EXPANDED(a, b)
#define PASTE_EXPANDED(a, b) a##b

namespace common {

// The member's name, or the number when it has none.
std::string EnumName(const std::type_info& type, int32_t value);
// Reads a name (in any case), a number, or several of either joined by commas as bits.
std::optional<int32_t> ParseEnum(const std::type_info& type, std::string_view text);

template <class Enum>
std::string EnumName(Enum value) {
  return EnumName(typeid(Enum), static_cast<int32_t>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
  const auto value = ParseEnum(typeid(Enum), text);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

// Whether every bit of `flags` is set in `value`.
template <class Enum>
constexpr bool HasFlag(Enum value, Enum flags) {
  return (static_cast<int32_t>(value) & static_cast<int32_t>(flags)) == static_cast<int32_t>(flags);
}

namespace detail {

void RegisterEnumMember(const std::type_info& type, std::string_view& names, int32_t value);

template <class Enum>
bool RegisterEnum(std::string_view names, std::initializer_list<Enum> values) {
  for (const Enum value : values) RegisterEnumMember(typeid(Enum), names, static_cast<int32_t>(value));
  return true;
}

}  // namespace detail
}  // namespace common
