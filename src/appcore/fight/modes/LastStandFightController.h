#pragma once

#include "appcore/fight/modes/PvpFightController.h"
#include "serialisation/fight/LastStandMessages.h"
#include "serialisation/fight/RestoreMessages.h"

namespace appcore {

// Everyone against everyone, until one board is left that has not filled up.
class LastStandFightController : public PvpFightController {
 public:
  struct LineGridContext {
    float DangerDegree{};  // the share of the board that is filled
    Shared<models::LineGrid> LineGrid;
    Context FightContext;
  };
  using Player = Shared<LastStandModeFightContext>;
  using Ids = List<int32_t>;

  Notice<bool> OnNotifyHuntEnabled;
  Answer<LastStandAttackMode> OnChangedAttackModeRsp;
  Notice<LastStandAttackMode> OnNotifyAttackModeChanged;
  Notice<int32_t, const Ids&, const Ids&> OnNotifyAttackTargetsChanged;  // user id, old unions, new unions
  Notice<const Player&, const Ids&> OnNotifyPlayerOut;                   // with the attackers' user ids
  Notice<int32_t, const Ids&> OnNotifyLastStandLaunchAttack;             // user id, unions
  Notice<const std::vector<LineGridContext>&> NotifyLastDangerDegreeChanged;
  Notice<int64_t, int64_t> NotifyLastStandSpawnerIntervalChanged;  // old, new

  using PvpFightController::PvpFightController;

  // The fullest board first.
  const std::vector<LineGridContext>& DangerDegreeList() const { return m_dangerDegreeList; }
  // Empty before the snapshot.
  Player MyLastStandContext() const { return MyContext().As<LastStandModeFightContext>(); }

  // Sends nothing for the mode that is in force.
  int32_t ChangedAttackMode(LastStandAttackMode attackMode);

 protected:
  void DoStart() override;
  void DoReady() override;
  void DoStop() override { m_dangerDegreeList.clear(); }
  void DoOnDestroyableCellCountChanged() override;

 private:
  Player FindPlayer(int32_t userId) const { return Contexts().GetOrDefault(userId).As<LastStandModeFightContext>(); }
  void RefreshDangerDegreeList();
  void SetAttackTargets(LastStandModeFightContext& player, const Ids& unions);
  void HandleRestoreSyncDataMsg(const LastStandModeRestoreSyncDataMsg& message) { DoRestoreSyncData(*message.Data); }
  void HandleNotifyEnableHuntMsg(const NotifyEnableHuntMsg& message);
  void HandleNotifyAttackModeChangedMsg(const NotifyLastStandAttackModeChangedMsg& message);
  void HandleNotifyAttackTargetsChangedMsg(const NotifyLastStandAttackTargetsChangedMsg& message);
  void HandleNotifyPlayerOutMsg(const NotifyPlayerOutMsg& message);

  std::vector<LineGridContext> m_dangerDegreeList;
};

}  // namespace appcore
