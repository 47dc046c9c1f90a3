#pragma once

#include "common/core/Format.h"

namespace client {

// One text of the table "Language". Calling it gives the text, with any arguments filled into its placeholders.
struct TextKey {
  const char* Key;

  std::string operator()() const;
  template <class... Args>
  std::string operator()(const Args&... args) const {
    return Format((*this)(), args...);
  }
};

}  // namespace client

// Declares the constant `Language::Name` in a list of keys: the shared one, LanguageKeys.inc, or a screen folder's own.
#define TEXT_KEY(Name) \
  inline constexpr ::client::TextKey Name { #Name }
