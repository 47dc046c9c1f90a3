/*
 * Declares the views of the player's own result: one family for classic fights and one view for a
 * last stand. Both rest on a base that holds the player's avatar, name, score and drop points and
 * the helpers for outcome and division. A classic view is filled from the settlement, and its
 * subclasses add their part by overriding one hook; the last stand view splits its filling into
 * helpers for subjects, honours and attackers.
 */
#pragma once

#include "client/fight/settlement/ResultFacts.h"
#include "client/fight/settlement/views/BaseFightResultView.h"
#include "client/ui/binding/PooledRows.h"
#include "models/fight/results/LastStandModeFightResult.h"

namespace client {

class Avatar;
class LastStandHonorItem;
class NicknameLabel;
class PVPHonorLabels;
class ScoreLevelInfo;
class UIFightResultDropPoint;
class UIHurtMePlayerInfo;

// The player's own result, after a classic fight and after a last stand.
class PersonalSettleView : public BaseFightResultView {
 protected:
  void ShowOutcome(const PlayerInfo& player, bool won, int32_t place);
  void ShowDivision(const IRankModeFightResult& result);

  Ref<Label> _score;
  Ref<UIFightResultDropPoint> _fightResultDropPoint;

 private:
  void OnClickShowAllPlayerFightResult();
  void OnClickHonorIndroduce();

  Ref<Avatar> _avatar;
  Ref<NicknameLabel> _nickname;
};

// After a classic fight: a casual one or a room's, or a ranked one.
class BaseTraditionalPersonalSettleView : public PersonalSettleView {
 public:
  void SetData(const PvpResult& result);

 protected:
  // Protected, unlike the labels below, so that a derived view can reach it from its own `Fill`.
  Ref<Label> _eraseCount;

 private:
  // Private and virtual: a subclass overrides it but cannot call it through this class. The empty
  // body lets a subclass with nothing to add leave it out.
  virtual void Fill(const PvpResult&, const PvpLine&) {}

  Ref<Label> _speed, _maxCombo;
  Ref<PVPHonorLabels> _honors;
};

class UILastStandModeSettleView : public PersonalSettleView {
 public:
  void SetData(const Shared<LastStandModeFightResult>& result);

 private:
  void ShowSubject(const LastStandModeFightResult& result, ScoreLevelSubject subject);
  void ShowHonors(const LastStandModeFightResult& result);
  void ShowWorstAttackers(const LastStandModeFightResult& result);

  Ref<Label> _scoreLevel;
  Ref<ScoreLevelInfo> _survivalLevelInfo, _defeatLevelInfo, _comboLevelInfo;
  PooledRows<LastStandHonorItem> _honors;
  PooledRows<UIHurtMePlayerInfo> _attackerList;
  int32_t _maxPlayerCount = 12;
};

}  // namespace client
