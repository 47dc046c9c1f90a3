/*
 * Adds an opening sequence, idle and speed readouts, chat and the way to the results to the shared
 * race view. The opening ends by reporting standby; state changes then start and stop the
 * readouts. A settlement, or quitting after the player's own finish, leads to `DoSettle`, which
 * plays the ending and then opens the result view that suits the map's game mode.
 */
#pragma once

#include "client/fight/fight/messages/TraditionalPVPFightSysMsgDispatchers.h"
#include "client/fight/fight/views/BasePvpFightView.h"
#include "engine/tween/Sequence.h"
#include "models/fight/results/TraditionalPvpFightResult.h"

namespace client {

class AveEraseSpeedLabel;
class CheesboardSubfieldCtrllerPnl;
class FightChatPnl;
class FightMapBriefInfo;
class PlayerScoreDivisionInfo;
class FightSystemMsgBoard;
class PlayerBehaviorHandler;
class TraditionalPVPAFKTimeCountdown;

// Casual, ranked and room fights.
class LinePVPFightView : public BasePvpFightView {
 public:
  // Opens the first result view of the fight's mode.
  static void ShowFightResult(const Shared<TraditionalPvpFightResult>& result);

 private:
  void DoResetOpening() override;
  void DoOpenStart() override;
  void DoClear() override;
  void DoOnEnterFight(IFightController& controller) override;
  void DoOnReady(IFightController& controller) override;
  void DoAfterStateChanged(IFightController& controller, int32_t oldStateId, int32_t newStateId) override;
  void DoOnClickQuiteFight() override;
  void DoBeforeNotifyQuitFight(bool escape, bool isAFK) override;

  // Also hides what the opening showed, and may run when none is playing. A killed opening no
  // longer reports standby.
  void EndOpening();
  void OnClickQuitFightWithoutHint();
  void OnNotifyPVPFightSettleMsg(const Shared<TraditionalPvpFightResult>& result);
  void AnnounceFinisher(const Shared<IFightContext>& context, bool isWin);
  // Works once per opening: `m_showingFightResult` turns later calls away until `DoResetOpening`.
  // It leaves the fight at once, while the results wait for the effect's duration.
  void DoSettle(const Shared<TraditionalPvpFightResult>& result);

  Ref<Node> _winEffect;
  Ref<Node> _loseEffect;
  float _winEffectDuration = 2;
  float _loseEffectDuration = 1.5f;
  Ref<CheesboardSubfieldCtrllerPnl> _subfieldCtrllerPnl;
  Ref<TraditionalPVPAFKTimeCountdown> _afkCountdown;
  Ref<AveEraseSpeedLabel> _speedLabel;
  Ref<FightMapBriefInfo> _mapBriefInfo;
  Ref<PlayerScoreDivisionInfo> scoreDivisionInfo;
  Ref<FightSystemMsgBoard> _systemMsgHandler;
  Ref<PlayerBehaviorHandler> _playerBehaviorHandler;
  Ref<FightChatPnl> fightChatPnl;
  Shared<TraditionalPVPFightSysMsgDispatchers> m_dispatchers;
  Sequence m_opening;
  bool m_showingFightResult = false;
  // The player's own settlement that the results open with, the newest of those that come while the ending plays.
  Shared<TraditionalPvpFightResult> m_settlement;
};

}  // namespace client
