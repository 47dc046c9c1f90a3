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

// The display texts: `Language::Confirm()`, `Language::AgoDay(3)`. A key without a text stands for itself.
namespace Language {

// Reads the table, and lets the layouts' text keys use it.
void Init();
std::string GetText(std::string_view key);

#define TEXT_KEY(Name) inline constexpr TextKey Name{#Name};
#include "client/ui/text/LanguageKeys.inc"
#undef TEXT_KEY

}  // namespace Language
}  // namespace client
