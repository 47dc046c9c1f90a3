#include "HeadlessClient.h"

#include <thread>

#include "client/ui/settings/CustomConfig.h"
#include "client/ui/views/UIViewManager.h"
#include "common/core/Format.h"
#include "common/core/Strings.h"
#include "support/network/TableOverrides.h"
#include "views/Common.h"
#include "views/Guide.h"
#include "views/Lobby.h"

namespace bench {

using namespace client;
using namespace std::chrono;

std::map<std::string, std::string> WithoutGuide(std::map<std::string, std::string> overrides) {
  support::Patch(overrides, "Server/ClientConfig.json",
                 R"({"ControlSwitches": {"GuideFight": false, "ShowChooseOldHandOrFresh": false, "SkipGuide": true}})");
  return overrides;
}

HeadlessClient::HeadlessClient(const std::map<std::string, std::string>& overrides, Arrival arrival)
    : server(arrival == Arrival::Welcome ? overrides : WithoutGuide(overrides)) {
  driver.emplace();
  m_launcher.emplace(LaunchOptions{.DataDir = profile.Path()}, Deployment::Load(server.DeploymentFile()));
  CustomConfig::PingHint.Set(false);  // stepped time makes every ping look slow
  if (arrival == Arrival::Lobby) {
    Await([] { return LobbyTakesInput(); }, "the lobby");
    return;
  }
  Await(
      [] {
        const auto question = UIViewManager::GetView(views::UISetOldHandGuideView);
        return question && question->IsShown() && !UIViewManager::IsFrozen();
      },
      "the welcome");
}

HeadlessClient::~HeadlessClient() {
  m_launcher.reset();
  driver.reset();
}

bool HeadlessClient::IsCovered() {
  return UIViewManager::ViewIsShow(views::PFBWaitingView) || UIViewManager::ViewIsShow(views::UIEffectSceneView) ||
         UIViewManager::IsFrozen();
}

bool HeadlessClient::LobbyTakesInput() {
  return UIViewManager::ViewIsShow(views::UILobbyView) && UIViewManager::GetView(views::UILobbyView)->IsShown() &&
         !IsCovered();
}

void HeadlessClient::Await(FunctionRef<bool()> condition, const std::string& what, double seconds) {
  const auto limit = steady_clock::now() + duration<double>(seconds);
  while (!condition()) {
    if (steady_clock::now() > limit)
      throw std::runtime_error(
          Format("Waited in vain for {0}. The screen shows: {1}", what, Join(driver->Texts(), " | ")));
    driver->Step();
    std::this_thread::sleep_for(2ms);
  }
}

}  // namespace bench
