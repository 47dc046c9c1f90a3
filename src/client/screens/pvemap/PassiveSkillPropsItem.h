#pragma once

#include "client/platform/ads/AdHelper.h"
#include "common/timers/Timer.h"
#include "engine/scene/Component.h"
#include "models/economy/props/Props.h"

namespace client {

// One booster that the player may take into a level, or buy: a use switch for a stack the player holds, a buy button
// for a booster the player lacks.
class PassiveSkillPropsItem : public Component {
 public:
  // (the item, whether it is now in use)
  Event<PassiveSkillPropsItem&, bool> OnClickUseEvent;

  // The record is empty when the player has none. On a teaching level the level chooses.
  void Refresh(Shared<models::PropsDefine> define, Shared<models::PropsRecord> record, bool isTeachingLevel);
  // Redraws, and switches the booster off.
  void Refresh();
  // Shows the booster as in use, without telling anyone; a teaching level's own choice.
  void UseWithoutNotify();
  void RefreshHintEffect();

  Button& BuyBtn() const { return *_buyBtn; }
  Toggle& UseBtn() const { return *_useBtn; }
  const Shared<models::PropsDefine>& PropsDefine() const { return _propsDefine; }
  const Shared<models::PropsRecord>& PropsRecord() const { return _propsRecord; }

 private:
  void OnEnabled() override { ShowTimeLeft(); }
  void OnDisabled() override { _nextSecond.Stop(); }
  void ShowTimeLeft();
  void OnClick();
  void OnClickUse(bool inUse);
  void OnClickBuy();
  int32_t Count() const { return _propsRecord ? _propsRecord->Count() : 0; }

  Ref<Image> _icon;
  Ref<Label> _name, _count, _timeLimitText;
  Ref<Node> _countArea, _timeLimit;
  Ref<Button> _buyBtn;
  Ref<Toggle> _useBtn;
  Shared<models::PropsDefine> _propsDefine;
  Shared<models::PropsRecord> _propsRecord;
  bool _isTeachingLevel = false;
  int64_t _remainingTime = 0;  // seconds, as last shown
  Timer _nextSecond;
};

// Offers a booster for watching a video.
class PVEAdPropsPnl : public Component {
 public:
  Event<PVEAdPropsPnl&, AdEvent> OnAdPlayResult;
  Shared<models::PropsDefine> PropsDefine;

  // Without a name it offers one by chance.
  void Refresh(const std::string& propsName);

 private:
  void OnClickWatchAd();

  Ref<Image> _propsIcon;
  AdRemark _adRemark{};
};

}  // namespace client
