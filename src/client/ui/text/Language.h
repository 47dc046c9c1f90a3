#pragma once

#include "client/ui/text/TextKey.h"

namespace client {

// The display texts: `Language::Confirm()`, `Language::AgoDay(3)`. A key without a text stands for itself.
namespace Language {

// Reads the table, and lets the layouts' text keys use it.
void Init();
std::string GetText(std::string_view key);

#include "client/ui/text/LanguageKeys.inc"

}  // namespace Language
}  // namespace client
