#pragma once

#include "appcore/fight/BaseFightController.h"

namespace appcore {

// What all fights between players share: the server's reshuffle of a stuck board, and who chose the board.
class PvpFightController : public BaseFightController {
 public:
  // The union whose board was reshuffled, and for how many milliseconds its players must wait.
  Notice<int32_t, double> OnSystemChongLieGrid;

  using BaseFightController::BaseFightController;

  // All 0 in a last stand.
  int32_t GridChooserId() const { return m_gridChooserId; }
  bool ChooserIsVip() const { return m_chooserIsVip; }
  int32_t ChooserVipGrowth() const { return m_chooserVipGrowth; }
  int32_t PieceCount() const { return m_pieceCount; }

 protected:
  void DoStart() override;
  void DoDetectedMyGridIsStalemate() override;

  int32_t m_gridChooserId = 0;
  bool m_chooserIsVip = false;
  int32_t m_chooserVipGrowth = 0;
  int32_t m_pieceCount = 0;

 private:
  void HandleNotifyStalemateChongLieMsg(const NotifyStalemateChongLieMsg& message);
};

using IPVPFightController = PvpFightController;

}  // namespace appcore
