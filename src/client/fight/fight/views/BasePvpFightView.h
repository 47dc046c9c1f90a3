#pragma once

#include "client/fight/fight/views/BaseLineFightView.h"

namespace client {

class ClearCompletionProgress;
class EndCountdown;
class FightingRankChangeHint;
class PlayerStatusManager;

// The view of a race against others: casual, ranked, room and contest fights, and the guide's.
class BasePvpFightView : public BaseLineFightView {
 public:
  Ref<Node> TrgGetPlayerStatus(int32_t userId) const override;

 protected:
  virtual void DoOnClickQuiteFight() = 0;
  virtual void DoBeforeNotifyQuitFight(bool escape, bool isAFK) = 0;
  virtual void DoAfterStateChanged(IFightController&, int32_t /*oldStateId*/, int32_t /*newStateId*/) {}
  // The boards are up.
  virtual void DoOnReady(IFightController& controller) { controller.ReportStandby(); }
  // Whether a long press on a skill explains it, rather than firing it.
  virtual bool AnswersLongPress() const { return true; }

  void DoResetOpening() override;
  void DoOpenStart() override;
  void DoOpenComplete() override;
  void DoClear() override;
  void LeaveFight() override;

  Ref<PlayerStatusManager> _playerStatusManager;

 private:
  void OnClickQuitFight() { DoOnClickQuiteFight(); }
  void OnReady(IFightController& controller);
  void ShowMyBoard(IFightController& controller);
  void OnStateChanged(IFightController& controller, int32_t oldStateId, int32_t newStateId);
  void OnBeforeChangeChessboard(IFightController& controller, int32_t side, const Shared<LineGrid>&);
  void OnAfterChangeChessboard(IFightController& controller, int32_t side, const Shared<LineGrid>&);
  void OnCellDestroyed(LineCell& cell);
  void OnBeforeNotifyQuitFight();

  Ref<Label> _mapName;
  Ref<EndCountdown> endCountdown;
  Ref<ClearCompletionProgress> _clearCompletionProgress;
  Ref<FightingRankChangeHint> _rankChangeHint;
};

}  // namespace client
