#pragma once

#include "appcore/fight/BaseFightController.h"
#include "serialisation/fight/SettleMessages.h"
#include "serialisation/progression/GuideFightMessages.h"
#include "serialisation/room/ContestMessages.h"

namespace appcore {

// Enters, re-enters and leaves fights, and holds the controller of the current one. A settlement does not end a fight;
// only the server's quit notice does, or a lost connection.
class FightManager : public Manager<FightManager> {
 public:
  Answer<const std::string&> OnStartFight, OnStartGuideFight;  // the map's name
  // With 0, the controller has been started.
  Answer<> OnReturnFight;
  Notice<> OnNotifyStartFight;
  // While the controller is still there, and once it is gone.
  Notice<> OnBeforeNotifyQuitFight, OnAfterNotifyQuitFight;

  // Of a casual, ranked or room fight.
  Notice<const Shared<TraditionalPvpFightResult>&> OnNotifyPVPFightSettleMsg;
  Notice<const Shared<PVEModeFightResult>&> OnNotifyPVEFightSettleMsg;
  Notice<const NotifyContestSettleMsg&> OnNotifyContestFightSettleMsg;
  Notice<const Shared<LastStandModeFightResult>&> OnNotifyLastStandFightSettle;
  Notice<const NotifyGuideFightSettleMsg&> OnNotifyGuideFightSettle;
  // Empty for an unknown map.
  Notice<const Shared<Map>&> OnNotifyFightAwardCompleted;

  // Makes the controller of a map's fight, or null for a map that no mode plays.
  using ControllerMaker = Shared<BaseFightController> (*)(const Shared<Map>& map);
  // The modes, which stand above the manager, install theirs as the program starts (modes/FightModes.cpp).
  static bool InstallModes(ControllerMaker maker);

  void Start();
  void Stop();

  // Empty outside a fight.
  const Shared<BaseFightController>& Controller() const { return m_controller; }
  // Stops the controller that it replaces, but does not start the new one.
  void SetController(Shared<BaseFightController> controller);

  // For a level. PVP fights come from matching and from rooms.
  int32_t StartFight(const std::string& mapName, List<int64_t> passiveSkillProps, List<String> extraPassiveSkillProps);
  int32_t StartGuideFight(const std::string& mapName) { return SendRequest(StartGuideFightReqMsg{mapName}); }
  int32_t ReturnFight() { return SendRequest(ReturnFightReqMsg{}); }

 private:
  void DoStartFight(const std::string& mapName);
  void HandleNotifyStartFightMsg(const NotifyStartFightMsg& message);
  void HandleReturnFightRspMsg(const ReturnFightRspMsg& message);
  void HandleNotifyQuitFightMsg(const NotifyQuitFightMsg& message);

  Shared<BaseFightController> m_controller;
};

}  // namespace appcore
