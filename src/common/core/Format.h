#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "common/core/Enum.h"

namespace common {

namespace detail {

std::string FormatInteger(bool negative, uint64_t magnitude, std::string_view specifier);
std::string FormatReal(double value, bool single, std::string_view specifier);

}  // namespace detail

// The text of one value. Numbers take the specifiers D, F, N, P and X with a precision, or a picture such as "00" or
// "0.##"; times take their patterns; any class with a `ToString` will do.
template <class T>
std::string ToText(const T& value, [[maybe_unused]] std::string_view specifier = {}) {
  if constexpr (std::convertible_to<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::same_as<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::signed_integral<T>) {
    const auto bits = static_cast<uint64_t>(static_cast<int64_t>(value));
    return detail::FormatInteger(value < 0, value < 0 ? 0 - bits : bits, specifier);
  } else if constexpr (std::unsigned_integral<T>) {
    return detail::FormatInteger(false, value, specifier);
  } else if constexpr (std::floating_point<T>) {
    return detail::FormatReal(value, std::same_as<T, float>, specifier);
  } else if constexpr (std::is_enum_v<T>) {
    return specifier.empty() ? EnumName(value) : ToText(static_cast<int32_t>(value), specifier);
  } else if constexpr (requires { value.ToString(specifier); }) {
    return value.ToString(specifier);
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else {
    return value.string();  // a path
  }
}

// An argument of `Format`, borrowed for the length of the call.
class FormatArgument {
 public:
  template <class T>
  FormatArgument(const T& value)
      : m_value(&value), m_toText([](const void* stored, std::string_view specifier) {
          return ToText(*static_cast<const T*>(stored), specifier);
        }) {}

  std::string ToString(std::string_view specifier) const { return m_toText(m_value, specifier); }

 private:
  const void* m_value;
  std::string (*m_toText)(const void*, std::string_view);
};

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

// Fills placeholders of the form {index[,width][:specifier]}; "{{" and "}}" stand for braces. A malformed placeholder,
// or one without its argument, throws `FormatError`.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::initializer_list<FormatArgument> arguments{FormatArgument(args)...};
  return FormatList(format, {arguments.begin(), arguments.size()});
}

}  // namespace common
