#pragma once

#include <string>
#include <vector>

// The process's command line, for the options that a launcher or a portal adds.
namespace client::CmdLineArgsParser {

void SetArguments(std::vector<std::string> arguments);
// What follows the first such option; empty when there is none, or nothing follows.
std::string GetOptionValue(std::string_view option);

}  // namespace client::CmdLineArgsParser
