#pragma once

#include <string>
#include <string_view>

#include "common/core/Namespaces.h"

namespace engine {

// Keeps <color=...>, <b> and <i> and their ends as formatting. Anything else, other tags too, is shown as it stands.
std::string MarkupToStyledText(std::string_view markup);

// Makes a text, such as a player's name, safe to put inside markup: no tag in it has any effect.
std::string EscapeMarkup(std::string_view text);

}  // namespace engine
