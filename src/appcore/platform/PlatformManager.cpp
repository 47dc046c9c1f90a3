/*
 * Chooses a platform factory by the type name in the package's table, makes the platform, and
 * routes the channel id and text filtering through it. Factories register during static
 * initialisation, so that they are there when `Start` looks one up. `Stop` takes back the hooks
 * that `Start` installed.
 */
#include "appcore/platform/PlatformManager.h"

#include <nlohmann/json.hpp>

#include "appcore/live/LiveController.h"
#include "appcore/shell/TextFilter.h"
#include "serialisation/account/SignInMessages.h"

namespace appcore {

bool PlatformManager::Register(const std::string& typeName, Factory factory) {
  // The first factory under a name stays; a duplicate is dropped and gives false.
  return Instance().m_platformTypes.emplace(typeName, std::move(factory)).second;
}

void PlatformManager::Start() {
  const int32_t id = LiveController::Instance().Config.PlatformId;
  // An id that the table lacks yields an empty object here, leaving the type lookup below to
  // decide.
  const Json entry = ParseJsonTree(ReadLiveResource("Platforms"))->value(std::to_string(id), Json::object());
  const auto type = m_platformTypes.find(entry.value("TypeName", ""));
  if (type == m_platformTypes.end())
    throw std::runtime_error(Format("The package has no platform with the id {0}", id));
  Start(type->second(id, entry));
}

void PlatformManager::Start(Shared<IPlatform> platform) {
  m_currentPlatform = std::move(platform);
  m_currentPlatform->Init();
  // The hooks ask for the current platform at each call instead of capturing it, so they follow a
  // replacement.
  LiveController::Instance().PlatformChannel = [] { return CurrentPlatform().ChannelId(); };
  TextFilter::Install([] { return LiveController::Instance().ClientConfig.EnabledCheckingIllegalWord; },
                      [](const std::string& text, TextFilter::Verdict verdict) {
                        CurrentPlatform().FilterText(text, std::move(verdict));
                      });
  Relay<CallFunctionRspMsg>(OnCallFunction, &CallFunctionRspMsg::FunctionId, &CallFunctionRspMsg::RawResult);
}

void PlatformManager::Stop() {
  // The check lets `Stop` run without a `Start`.
  if (m_currentPlatform) m_currentPlatform->Uninit();
  m_currentPlatform = nullptr;
  LiveController::Instance().PlatformChannel = nullptr;
  TextFilter::Install(nullptr, nullptr);
  Manager::Stop();
}

int32_t PlatformManager::CallFunction(int32_t functionId, const std::string& rawRequest) {
  return SendRequest(CallFunctionReqMsg{CurrentPlatform().Id(), CurrentPlatform().ChannelId(), functionId, rawRequest});
}

}  // namespace appcore
