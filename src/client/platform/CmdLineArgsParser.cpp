/*
 * Holds one process-wide argument list that SetArguments replaces whole and lookups scan from the
 * front.
 */
#include "client/platform/CmdLineArgsParser.h"

#include <algorithm>

namespace client::CmdLineArgsParser {
namespace {

std::vector<std::string> commandLine;

}  // namespace

void SetArguments(std::vector<std::string> arguments) { commandLine = std::move(arguments); }

std::string GetOptionValue(std::string_view option) {
  const auto found = std::ranges::find(commandLine, option);
  // An option in last place leaves a distance of 1, an absent one 0.
  return commandLine.end() - found > 1 ? found[1] : "";
}

}  // namespace client::CmdLineArgsParser
