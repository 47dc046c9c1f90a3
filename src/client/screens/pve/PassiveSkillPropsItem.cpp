/*
 * Runs two pieces of the screen before a level: a row for one booster, and a panel that offers a
 * booster for a video. Show hands the row its define and record, and taps then switch the booster
 * on or off or open the shop when the stack is empty. ChosenId reports the outcome to whoever
 * starts the level. The panel picks its booster in Refresh and passes the ad's result on through
 * OnAdPlayResult.
 */
#include "client/screens/pve/PassiveSkillPropsItem.h"

#include "appcore/account/PlayerManager.h"
#include "client/screens/pve/BaseBuyPvePropsView.h"
#include "client/ui/Views.h"
#include "common/random/SafeRandom.h"
#include "models/economy/LevelSkills.h"

namespace client {

COMPONENT(PassiveSkillPropsItem, _icon, _name, _timeLimitText, OnClick);
COMPONENT(PVEAdPropsPnl, _propsIcon, _adRemark, OnClickWatchAd);

void PassiveSkillPropsItem::Show(Shared<PropsDefine> define, Shared<PropsRecord> record) {
  _propsDefine = std::move(define);
  _propsRecord = std::move(record);
  _isTeachingLevel = false;
  Refresh();
}

void PassiveSkillPropsItem::Refresh() {
  _icon->SetSprite(SpriteAtlasHelper::GetSprite(_propsDefine->SmallIconAtlas, _propsDefine->SmallIcon));
  _name->SetText(_propsDefine->DisplayName);
  _timeLimitText->SetActive(_propsDefine->IsTimeliness);
  GetNode().Set("count", Count());
  GetNode().Set("taught", _isTeachingLevel);
  SetInUse(false);
}

// The flag is set before Refresh, which writes it to the node, and SetInUse comes last because
// Refresh switches the booster off.
void PassiveSkillPropsItem::Lock(bool inUse) {
  _isTeachingLevel = true;
  Refresh();
  SetInUse(inUse);
}

void PassiveSkillPropsItem::SetInUse(bool inUse) {
  m_inUse = inUse;
  GetNode().Set("inUse", inUse);
}

// Outside a teaching level m_inUse turns true only in OnClick with a count above zero, so the
// record exists when its id is read.
std::optional<int64_t> PassiveSkillPropsItem::ChosenId() const {
  return m_inUse && !_isTeachingLevel ? std::optional(_propsRecord->Id()) : std::nullopt;
}

void PassiveSkillPropsItem::OnUpdate() {
  if (!_propsRecord || !_propsRecord->IsTimeliness()) return;
  const int64_t left = _propsRecord->RemainingTime();
  // With 93784 seconds left this gives "01.02:03:04": one day, two hours, three minutes and four
  // seconds.
  _timeLimitText->SetText(
      Format("{0:D2}.{1:D2}:{2:D2}:{3:D2}", left / 86400, left / 3600 % 24, left / 60 % 60, left % 60));
}

void PassiveSkillPropsItem::OnClick() {
  if (_isTeachingLevel) return HintUtility::ShowHint(Language::ClickTeachingLevelPropsHint());
  if (Count() > 0) return SetInUse(!m_inUse);

  const auto shop = UIViewManager::ShowView<BaseBuyPvePropsView>("UIBuyPvePassivePropsView");
  if (!shop) return;
  shop->ShowProps(*_propsDefine);
  shop->OnCloseComplete.Add(this, [this](UIBaseView& closed) {
    closed.OnCloseComplete.Remove(this);
    // The record is looked up anew, as there may have been none before the purchase. Show leaves
    // the booster off, so it takes another tap to use it.
    Show(_propsDefine, PlayerManager::MyPlayer()->GetPropsRecord(_propsDefine->Name));
  });
}

void PVEAdPropsPnl::Refresh(const std::string& propsName) {
  // Inside this class plain PropsDefine means the member, so the type needs its namespace.
  std::vector<Shared<models::PropsDefine>> offers;
  for (const auto& props : DefineManager::Instance().GetDefines<models::PropsDefine>()) {
    if (propsName.empty() ? static_cast<bool>(LevelSkillOf(*props, PropsSkillType::Passive)) : props->Name == propsName)
      offers.push_back(props);
  }
  SetActive(!offers.empty());
  // Leaves before the draw, which needs at least one offer; PropsDefine then keeps its former
  // value.
  if (offers.empty()) return;
  PropsDefine = SafeRandom::Instance().Range(offers);
  if (_propsIcon)
    _propsIcon->SetSprite(SpriteAtlasHelper::GetSprite(PropsDefine->SmallIconAtlas, PropsDefine->SmallIcon));
}

void PVEAdPropsPnl::OnClickWatchAd() {
  AdHelper::Show(AdType::RewardVideo, AdPosIds::RewardVideoAdPosId, _adRemark,
                 Bind(this, [this](AdEvent event) { OnAdPlayResult(*this, event); }));
}

}  // namespace client
