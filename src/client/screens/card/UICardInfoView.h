#pragma once

#include "client/screens/card/CardRows.h"
#include "models/economy/props/PropsSkillDefine.h"

namespace client {

class CurrencyIcon;

// One card in full: its level and fragments, what unlocks it, its skill's figures, and what can be done with it. The
// arrows browse the collection in its own order.
class UICardInfoView : public UIBaseView {
 public:
  void Refresh(const Shared<PropsCard>& card);
  // An unowned card shows its first level.
  int32_t GetLevel() const { return m_Card ? std::max(m_Card->Level(), 1) : 1; }
  int32_t GetIndexInList(const PropsCard& card) const;

 private:
  using UIBaseView::Refresh;
  void DoResetOpening() override;
  void DoOpenStart() override;
  void DoCloseStart() override;
  void OnChangedToTop() override;

  void OnClickLeft() { Browse(-1); }
  void OnClickRight() { Browse(1); }
  void Browse(int step);
  void OnClickUse();
  void OnClickUp();
  void OnClickAdd();
  void OnClickPreview();
  void SetSkillData(const PropsSkillDefine& skill, Color color);
  void OnUpLevel();
  void PlayUpgradeEffect();

  Ref<UICardName> m_labName;
  Ref<Image> m_imgIcon;
  Ref<Image> m_imgPropPreview;
  Ref<Label> m_labDesc;
  Ref<Label> m_labLevel;
  Ref<Label> m_labCount;
  Ref<Slider> m_sldCount;
  Ref<Node> m_imgFillBar;  // the bar, whose colour tells whether the card can go up
  Ref<Node> m_imgUp;
  Ref<Label> m_labLock;
  Ref<Node> m_btnUp;
  Ref<Label> m_labUp;
  Ref<CurrencyIcon> m_imgUpMoneyIcon;
  Ref<Label> m_labUpMoneyCount;
  Ref<Node> m_btnUse;
  Ref<Label> m_labUse;
  Ref<Label> m_labCD;
  Ref<Label> m_labUseTimes;
  Ref<Label> m_labEffectTime;
  Ref<Label> m_pairCount;
  Ref<Node> _frontEffect;
  Ref<Node> _backEffect;
  Color m_colNormal;
  Color m_colPreview;
  Color m_colCanUp;
  Color m_colShort;
  Color m_colTakeOff;
  Color m_colUse;
  float m_effectSeconds = 1.2f;
  int32_t m_ClickCount = 1;
  int32_t m_SuitIndex = 0;
  Shared<PropsCard> m_Card;
  std::vector<Shared<PropsCard>> m_List;
  Timer m_effectEnd;
};

}  // namespace client
