#pragma once

#include "client/startup/LaunchOptions.h"
#include "common/core/Object.h"
#include "network/service/Deployment.h"

namespace client {

// Starts `App` on a profile and a deployment, ties it to the frame loop, and opens the first scene. The game ends when
// the application quits, or with this object. Throws when it cannot start.
class AppLauncher : public Object {
 public:
  AppLauncher(const LaunchOptions& options, const Deployment& deployment);
  ~AppLauncher() override { OnQuit(); }

  // Chooses the profile's data folder, and throws when it cannot be written. The constructor calls it too; the program
  // calls it before the window opens.
  static void OpenProfile(const LaunchOptions& options);

 private:
  static void OnQuit();
};

}  // namespace client
