#pragma once

#include "appcore/fight/BaseFightController.h"
#include "engine/scene/Component.h"

namespace client {

// The quality of the connection, as the layout's `bars`, from 0 to 4.
class NetworkDelayDisplay : public Component {
  void OnEnabled() override;
  void Refresh();
  void OnClickShowPing();
};

// The pieces that the player's team clears in a minute, as the layout's `text`.
class AveEraseSpeedLabel : public Component {
 public:
  void Run(IFightController& fightController) { m_fightController = &fightController; }
  void Stop() { m_fightController.Reset(); }
  void ResetState();

 private:
  void OnEnabled() override;
  void Refresh();

  Ref<IFightController> m_fightController;
};

// From 0 to 1.
float ClearedShare(const FightTeam& team);

// A track with a marker for each team, and the player's place among them. In a fight with props it also tells a player
// who lags behind, once, to use them.
class ClearCompletionProgress : public Component {
 public:
  void Init(IFightController& fightController);
  void UnInit();
  Ref<Node> GetHandlerByUnion(int32_t side) const;

 private:
  void Refresh();
  void WatchLag(bool isLagging);

  std::vector<Ref<Node>> _progressHandlers;
  int32_t _hintUsePropsCondition = 10;  // pieces behind the next better team
  int32_t _hintUsePropsInterval = 10000;
  int32_t _autoCloseHintInterval = 4000;
  Ref<IFightController> m_fightController;
  std::map<int32_t, Ref<Node>> m_markers;  // by union
  Subscriptions m_whileBound;
  Timer m_hintTimer;
  bool m_needShowHint = false;
};

// A word on each change of the player's place that is worth one: up, first or last.
class FightingRankChangeHint : public Component {
 public:
  void Init(IFightController& fightController);
  void UnInit();

 private:
  void UpdateRanking(IFightController& fightController);
  void Show(const std::string& text);

  int32_t _duration = 1500;
  std::optional<ptrdiff_t> m_lastMyRank;
  Subscriptions m_whileBound;
  Timer m_hintTimer;
};

}  // namespace client
