#include "client/startup/AppLauncher.h"

#include "appcore/App.h"
#include "appcore/live/LiveConfiguration.h"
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

AppLauncher::AppLauncher(const LaunchOptions& options, const Deployment& deployment) {
  OpenProfile(options);
  CredentialStore::Open();
  CmdLineArgsParser::SetArguments(options.Arguments);
  AppUniqueId::SetValue(CmdLineArgsParser::GetOptionValue("-AppUniqueId"));

  deployment.Install();
  LiveConfiguration::Configuration().LiveConfig.ServerUrl = deployment.ServerUrl;
  App::Instance().Start();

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
