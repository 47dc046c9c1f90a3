#include <sys/stat.h>

#include <iostream>

#include "client/startup/AppLauncher.h"
#include "client/startup/ProfileLock.h"
#include "engine/app/Application.h"
#include "engine/services/DataFolders.h"

using namespace client;

int main(int argc, char** argv) try {
  const LaunchOptions options = LaunchOptions::Parse({argv + 1, argv + argc});
  if (options.Help) {
    std::cout << LaunchOptions::Usage;
    return 0;
  }
  const Deployment deployment = Deployment::Load(options.DeploymentFile);
  // What the game and Qt write is the player's alone, as the profile is: a picture saved to share says otherwise.
  umask(umask(0) | S_IRWXG | S_IRWXO);
  AppLauncher::OpenProfile(options);
  const ProfileLock profile(engine::DataFolders::Persistent());
  Application application;
  const AppLauncher launcher(options, deployment);
  return application.Run();
} catch (const std::exception& failure) {
  std::cerr << "twinpath: " << failure.what() << '\n';
  return 1;
}
