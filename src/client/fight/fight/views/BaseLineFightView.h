#pragma once

#include "client/fight/fight/board/CellCheckerboard.h"
#include "client/fight/fight/props/SkillEffects.h"
#include "client/ui/views/UIBaseView.h"

namespace client {

class BasePropsOperationPnl;
class FightingCountdown;

// What the views of all fights share. A fight view decides nothing: it draws what the fight's controller reports.
class BaseLineFightView : public UIBaseView, public ISkillEffectsView {
 public:
  // What the effects of skills ask of it.
  const Ref<CellCheckerboard>& MyCheckerboard() const override { return myCheckerboard; }
  const Ref<BasePropsOperationPnl>& PropsPanel() const override { return skillOperationPnl; }
  Ref<Node> TrgGetPlayerStatus(int32_t /*userId*/) const override { return {}; }
  void ShowWuDiEffect(int32_t duration) override;
  NodeRef EffectsLayer() const override { return this; }

 protected:
  // Empty outside a fight.
  static const Shared<IFightController>& Controller();

  void DoResetOpening() override;
  void DoOpenStart() override;
  void DoOpenComplete() override;
  void DoCloseStart() override;
  virtual void DoOnEnterFight(IFightController&) {}
  // Ends the subscriptions of `WhileFighting`, and unbinds the main board. It may run twice for one fight.
  virtual void DoClear();
  virtual void LeaveFight();

  template <class Owner, class Callable, class... Args>
  void WhileFighting(Event<Args...>& event, Owner* owner, Callable handler) {
    m_whileFighting.Add(event, owner, std::move(handler));
  }
  // Binds the main board to the player's own, as far as prediction has got.
  void InitMyCheckerboard(IFightController& controller);
  // The buttons of the player's skills, from that template, and the effects of everyone's. `DoClear` ends both.
  void InitSkills(IFightController& controller, const std::string& propsItemPath, bool responseLongPress);
  void EnterFight(IFightController& controller);
  void DoFightStart();
  // On a map with props, a player who has cleared nothing for ten seconds is reminded of them, once a fight; the count
  // starts with the battle, or where the view calls `WatchForStuckPlayer`.
  virtual bool WatchesForStuckPlayerFromTheStart() const { return true; }
  void WatchForStuckPlayer();
  static void AnnounceFinalPhase(IFightController& controller);
  void OnSystemChongLieGrid(int32_t side, double durationMs);
  // A spark from that place to the node, unless the player has switched effects off.
  void PlayTrailingEffect(Vec2 from, NodeRef target);

  Ref<CellCheckerboard> myCheckerboard;
  Ref<BasePropsOperationPnl> skillOperationPnl;
  Ref<FightingCountdown> fightReadyCountdown;
  std::string endSound = "Art/Sound/Warning";

 private:
  void OnClickHelp();
  void OnNotifyLineCellsDestroyed(const NotifyLineCellsDestroyedMsg& message);
  // The screens of the lowest layer, such as the lobby, lie whole under a fight: they are neither drawn nor searched
  // for the item under a press while it is open. They go on working, and show again as it starts to close.
  void CoverLowerScreens(bool cover) const;

  Subscriptions m_whileFighting;  // until `DoClear`
  Subscriptions m_whileInFight;   // from `EnterFight` until `LeaveFight`
  SkillEffects m_skillEffects{*this};
  Timer m_usePropsHintTimer;
  Timer m_wudiEffectTimer;
  bool m_fighting = false;
  bool m_watchingForStuckPlayer = false;  // from `WatchForStuckPlayer` until `LeaveFight`
};

using ILineFightView = BaseLineFightView;

}  // namespace client
