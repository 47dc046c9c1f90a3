#pragma once

#include "appcore/fight/BaseFightController.h"
#include "serialisation/fight/RestoreMessages.h"
#include "serialisation/progression/PVEFightMessages.h"

namespace appcore {

// One level of the adventure.
class PVEFightController : public BaseFightController {
 public:
  Answer<int64_t, const List<int64_t>&> OnUseBombRsp;  // the cell aimed at, and those destroyed
  Notice<LinePoint> OnNotifyGetScoreBomb;              // where it was earned
  Answer<> OnPVEBuyRebornRsp, OnPVEBuyPropsRsp;

  using BaseFightController::BaseFightController;

  int64_t BattleDurationLimit() const { return m_battleDurationLimit; }
  // Empty before the snapshot.
  Shared<PVEFightContext> MyPVEContext() const { return MyContext().As<PVEFightContext>(); }

  int32_t UseBomb(int64_t targetCellId) { return SendRequest(PVEUseBombReqMsg{targetCellId}); }
  int32_t PVEBuyReborn(bool buy, bool byWatchAd) { return SendRequest(PVEBuyRebornReqMsg{buy, byWatchAd}); }
  int32_t PVEBuyProps(const std::string& goodsName) { return SendRequest(PVEBuyPropsReqMsg{goodsName}); }
  // The level's opening has been played.
  int32_t ReportReadyEnd() { return SendRequest(ReportReadyEndMsg{}); }

 protected:
  void DoStart() override;
  void DoStateChangedMsg(int32_t oldStateId, const NotifyStateChangedMsg& message) override;
  void DoDetectedMyGridIsStalemate() override;

 private:
  void HandleRestoreSyncDataMsg(const PVERestoreSyncDataMsg& message);
  void HandleNotifyStalemateChongLieMsg(const NotifyStalemateChongLieMsg& message);

  int64_t m_battleDurationLimit = 0;
};

}  // namespace appcore
