#include "client/startup/LaunchOptions.h"

#include "client/platform/PortalLaunchParams.h"

namespace client {

const char* const LaunchOptions::Usage = R"(Usage: twinpath --deployment FILE [--data-dir DIR] [-AppUniqueId ID]

  --deployment FILE      where the game is: JSON with ServerUrl, NetPackageKey and, optionally, CaFile
  --data-dir DIR         this profile's settings and cache (default: twinpath in the XDG data folder)
  -AppUniqueId ID        replaces the installation id, which is also a guest's account
  -PCVexmoor TEXT        the launch parameters of a PC portal
  -TavixGameHall TEXT

./play starts a local server, and this program for it.
)";

LaunchOptions LaunchOptions::Parse(const std::vector<std::string>& arguments) {
  const auto refuse = [](const std::string& reason) { throw std::invalid_argument(reason + "; see --help"); };
  LaunchOptions options{.Arguments = arguments};
  for (size_t index = 0; index < arguments.size(); ++index) {
    const std::string& option = arguments[index];
    if (option == "--help" || option == "-h") return {.Help = true};
    if (option == "--deployment" || option == "--data-dir") {
      if (++index == arguments.size()) refuse(option + " needs a value");
      (option == "--deployment" ? options.DeploymentFile : options.DataDir) = arguments[index];
    } else if (option == "-AppUniqueId" || option == PCVexmoorLoginParams::Option ||
               option == TavixGameHallOpenParams::Option) {
      ++index;
    } else {
      refuse("unknown option " + option);
    }
  }
  if (options.DeploymentFile.empty()) refuse("--deployment is required");
  return options;
}

}  // namespace client
