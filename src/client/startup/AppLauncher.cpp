#include "client/startup/AppLauncher.h"

#include <functional>

#include "appcore/App.h"
#include "appcore/live/LiveConfiguration.h"
#include "appcore/live/LiveController.h"
#include "appcore/shell/AppUniqueId.h"
#include "client/platform/CmdLineArgsParser.h"
#include "client/startup/LiveLanguage.h"
#include "client/ui/settings/CustomConfig.h"
#include "common/core/log/Logger.h"
#include "engine/app/Application.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Texts.h"
#include "engine/services/CredentialStore.h"
#include "engine/services/DataFolders.h"

namespace client {
namespace {

// The file that a local server writes as it starts says where it is now, and with which key and certificate. While it
// is starting there is none yet, and the address stays as it was.
std::function<std::string()> FollowDeployment(const std::filesystem::path& file, Deployment known) {
  if (file.empty()) return {};
  return [file, known = std::move(known)]() mutable -> std::string {
    try {
      Deployment now = Deployment::Load(file);
      if (now != known) now.Install();
      known = std::move(now);
      return known.ServerUrl;
    } catch (const std::exception&) {
      return "";
    }
  };
}

}  // namespace

AppLauncher::AppLauncher(const LaunchOptions& options, const Deployment& deployment) {
  OpenProfile(options);
  CredentialStore::Open();
  CmdLineArgsParser::SetArguments(options.Arguments);
  AppUniqueId::SetValue(CmdLineArgsParser::GetOptionValue("-AppUniqueId"));

  deployment.Install();
  LiveConfiguration::Configuration().LiveConfig.ServerUrl = deployment.ServerUrl;
  App::Instance().Start();
  LiveController::Instance().FindServerUrl = FollowDeployment(options.DeploymentFile, deployment);

  Application::SetTargetFrameRate(60);
  Application::SetFullScreen(CustomConfig::FullScreen());
  CustomConfig::OnFullScreenChangedEvent.Add(this, &Application::SetFullScreen);
  Frame::OnUpdate().Add(this, [] { TryAndLog([] { App::Instance().Update(); }); });
  Application::OnQuitting().Add(this, OnQuit);
  Texts::SetResolver(LiveLanguage::Find);
  Scenes::Load("Startup");
}

void AppLauncher::OpenProfile(const LaunchOptions& options) {
  if (!options.DataDir.empty()) DataFolders::SetPersistent(options.DataDir);
  DataFolders::Prepare();
}

void AppLauncher::OnQuit() {
  // The views go first: they use the managers, and hold timers that would count as leaks.
  Scenes::UnloadAll();
  App::Instance().Exit();
}

}  // namespace client
