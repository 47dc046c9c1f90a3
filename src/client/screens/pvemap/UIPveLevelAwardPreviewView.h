#pragma once

#include "client/screens/pvemap/PassiveSkillPropsItem.h"
#include "client/ui/binding/PooledRows.h"
#include "client/ui/views/UIBaseView.h"
#include "client/widgets/awards/DropItems.h"
#include "common/timers/Timer.h"
#include "models/data/pve/PVELevel.h"
#include "models/general/DropResult.h"

namespace client {

class UIBubbleHint;

// A level's stars and drops, and the boosters to take along. Every level starts from here.
class UIPveLevelAwardPreviewView : public UIBaseView {
 public:
  // The next preview suggests a booster; set after a lost level.
  static inline bool ShowUsePropsBobbleHint = false;

  void ShowLevel(PVELevel& level);
  // Takes a `Shared<PVELevel>`.

 private:
  void DoResetOpening() override;
  void DoOpenStart() override;
  void DoOpenComplete() override;

  void ListProps();
  void AddPropsItem(const Shared<PropsDefine>& define, const Shared<PropsRecord>& record);
  void OfferAd();
  void OnClickUse(PassiveSkillPropsItem& item, bool inUse);
  void OnAdPlayResult(PVEAdPropsPnl& panel, AdEvent event);
  void OnClickStartFight();
  void StartFight();

  Ref<Label> _title, _description;
  PooledRows<UIDropItem> _awardList;
  PooledRows<PassiveSkillPropsItem> _propsList;
  Ref<PVEAdPropsPnl> _fixedAdPnl, _randomPropsAdBtn;
  Ref<UIBubbleHint> _bubbleHint;
  Ref<Node> _normalStartGameBtn, _normalStartGameBtnFinger;

  Ref<PVELevel> m_level;
  List<int64_t> _passiveSkillPropsList;  // the stacks switched on
  List<String> m_extraPassiveSkillProps;
  Timer m_revealStart;
};

// One drop that has been won, with a number that counts up.
class UIPveDropAwardItem : public BaseDropItem {
 public:
  void Refresh(const DropResult& drop);

 private:
  Ref<UIDropCoinText> _amount;
  float _aniDuration = 0.5f;
};

}  // namespace client
