#pragma once

#include <cstdint>
#include <string>

// The numbered texts, each in several languages side by side. The script `I18NLabel` shows one by its `_key`.
namespace client::I18NLanguage {

inline constexpr const char* FileName = "I18NLanguage.json";

// Reads the table, and picks the language by the live configuration's `LanguageId`.
void Init();
// A missing text is logged, and gives its number.
std::string GetTextByKey(int64_t key);

}  // namespace client::I18NLanguage
