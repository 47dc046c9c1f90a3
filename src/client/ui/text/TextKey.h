#pragma once

#include "common/core/Format.h"

namespace client {

// The text between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE when it holds right-to-left letters or direction
// marks, so that a name typed in such letters keeps its own direction and leaves the sentence around it in order.
std::string IsolateDirection(std::string_view text);

namespace detail {

template <class T>
decltype(auto) Filled(const T& value) {
  if constexpr (std::convertible_to<const T&, std::string_view>)
    return IsolateDirection(value);
  else
    return (value);
}

}  // namespace detail

// One text of the table "Language". Calling it gives the text, with any arguments filled into its placeholders.
struct TextKey {
  const char* Key;

  std::string operator()() const;
  template <class... Args>
  std::string operator()(const Args&... args) const {
    return Format((*this)(), detail::Filled(args)...);
  }
};

}  // namespace client

// Declares the constant `Language::Name` in a list of keys: the shared one, LanguageKeys.inc, or a screen folder's own.
#define TEXT_KEY(Name) \
  inline constexpr ::client::TextKey Name { #Name }
