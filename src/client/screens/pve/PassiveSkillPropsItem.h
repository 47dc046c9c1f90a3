#pragma once

#include "client/platform/ads/AdHelper.h"
#include "engine/scene/Component.h"
#include "models/economy/Props.h"

namespace client {

// One booster that the player may take into a level, or buy.
class PassiveSkillPropsItem : public Component {
 public:
  // The record is empty when the player has none.
  void Show(Shared<PropsDefine> define, Shared<PropsRecord> record);
  // On a teaching level the level chooses.
  void Lock(bool inUse);
  // The stack that the player has switched on, if any.
  std::optional<int64_t> ChosenId() const;

 private:
  void Refresh();
  void OnUpdate() override;
  void OnClick();
  int32_t Count() const { return _propsRecord ? _propsRecord->Count() : 0; }
  void SetInUse(bool inUse);

  Ref<Image> _icon;
  Ref<Label> _name, _timeLimitText;
  Shared<PropsDefine> _propsDefine;
  Shared<PropsRecord> _propsRecord;
  bool _isTeachingLevel = false;
  bool m_inUse = false;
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
