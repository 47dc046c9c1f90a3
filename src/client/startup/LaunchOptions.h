#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace client {

struct LaunchOptions {
  static const char* const Usage;

  bool Help = false;
  std::filesystem::path DeploymentFile;
  std::filesystem::path DataDir;       // empty for the default
  std::vector<std::string> Arguments;  // all of them, for `CmdLineArgsParser`

  // Throws with one line that says what is wrong.
  static LaunchOptions Parse(const std::vector<std::string>& arguments);
};

}  // namespace client
