#include "appcore/fight/FightManager.h"

#include "appcore/resources/pools/AutoFreeResource.h"
#include "common/core/log/Logger.h"
#include "models/data/MapManager.h"

namespace appcore {

namespace {

// Installed by the modes as the program starts; a plain pointer, so that it is there before any of them.
FightManager::ControllerMaker installedControllerMaker = nullptr;

}  // namespace

bool FightManager::InstallModes(ControllerMaker maker) {
  installedControllerMaker = maker;
  return true;
}

void FightManager::Start() {
  Follow(NetClientServiceManager::Instance().OnDisconnected, [this] { SetController(nullptr); });
  Relay<StartFightRspMsg>(OnStartFight, &StartFightRspMsg::MapName);
  Relay<StartGuideFightRspMsg>(OnStartGuideFight, &StartGuideFightRspMsg::MapName);
  Handle(&FightManager::HandleNotifyStartFightMsg);
  Handle(&FightManager::HandleNotifyQuitFightMsg);
  Handle(&FightManager::HandleReturnFightRspMsg);
  Relay<NotifyFunModeSettleMsg>(OnNotifyPVPFightSettleMsg, &NotifyFunModeSettleMsg::FightResult);
  Relay<NotifyCompetitionModeSettleMsg>(OnNotifyPVPFightSettleMsg, &NotifyCompetitionModeSettleMsg::FightResult);
  Relay<NotifyRoomModeSettleMsg>(OnNotifyPVPFightSettleMsg, &NotifyRoomModeSettleMsg::FightResult);
  Relay<NotifyPVEModeSettleMsg>(OnNotifyPVEFightSettleMsg, &NotifyPVEModeSettleMsg::FightResult);
  Relay<NotifyContestSettleMsg>(OnNotifyContestFightSettleMsg, std::identity());
  Relay<NotifyLastStandSettleMsg>(OnNotifyLastStandFightSettle, &NotifyLastStandSettleMsg::FightResult);
  Relay<NotifyGuideFightSettleMsg>(OnNotifyGuideFightSettle, std::identity());
  Relay<NotifyFightAwardCompletedMsg>(OnNotifyFightAwardCompleted, [](const NotifyFightAwardCompletedMsg& message) {
    return MapManager::Instance().GetMapByName(message.MapName);
  });
}

void FightManager::Stop() {
  SetController(nullptr);
  Manager::Stop();
}

void FightManager::SetController(Shared<BaseFightController> controller) {
  if (controller == m_controller) return;
  if (m_controller) m_controller->Stop();
  m_controller = std::move(controller);
}

int32_t FightManager::StartFight(const std::string& mapName, List<int64_t> passiveSkillProps,
                                 List<String> extraPassiveSkillProps) {
  return SendRequest(StartFightReqMsg{mapName, std::move(passiveSkillProps), std::move(extraPassiveSkillProps)});
}

// The old controller is stopped first, because a message can have only one handler. The server has begun another
// fight, so the old one is over even when no mode plays the new one: left running, it would take the new fight's
// messages for its own.
void FightManager::DoStartFight(const std::string& mapName) {
  const Shared<Map> map = MapManager::Instance().GetMapByName(mapName);
  Shared<BaseFightController> controller = map && installedControllerMaker ? installedControllerMaker(map) : nullptr;
  SetController(controller);
  if (!map) throw std::invalid_argument(Format("The fight's map {0} is unknown.", mapName));
  if (!controller) throw std::invalid_argument(Format("No mode plays the fight's map {0}.", mapName));
  controller->Start();
}

void FightManager::HandleNotifyStartFightMsg(const NotifyStartFightMsg& message) {
  DoStartFight(message.MapName);
  OnNotifyStartFight(*this);
}

void FightManager::HandleReturnFightRspMsg(const ReturnFightRspMsg& message) {
  if (message.ErrorCode == EC::Success) DoStartFight(message.MapName);
  OnReturnFight(*this, message.ErrorCode);
}

void FightManager::HandleNotifyQuitFightMsg(const NotifyQuitFightMsg&) {
  AutoFreeResource::BeforeNotifyQuitFight();
  TryAndLog([this] { OnBeforeNotifyQuitFight(*this); });  // the fight is over even if a screen fails to close
  SetController(nullptr);
  OnAfterNotifyQuitFight(*this);
}

}  // namespace appcore
