#pragma once

#include <vector>

#include "client/ui/text/StringUtils.h"
#include "common/core/Format.h"

namespace client::DebugHelp {

// Fills a format with arguments that each have a colour of their own.
inline std::string Colour(std::string_view format, std::initializer_list<std::pair<std::string, Color>> arguments) {
  std::vector<std::string> coloured;
  for (const auto& [text, color] : arguments) coloured.push_back(StringUtils::GetColorString(text, color));
  return FormatList(format, std::vector<FormatArgument>(coloured.begin(), coloured.end()));
}

}  // namespace client::DebugHelp
