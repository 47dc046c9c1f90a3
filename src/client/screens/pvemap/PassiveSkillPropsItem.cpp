/*
 * Draws one booster's row before a level and the panel that offers a booster for a video. The
 * row's define, record and teaching flag are stored first, then the parameterless Refresh turns
 * them into switch, button, glow and timer state; it runs again when the shop closes. The row
 * reports use through its event and leaves the choice of boosters to the listener. The video panel
 * picks one booster and passes the ad's result on, granting nothing itself.
 */
#include "client/screens/pvemap/PassiveSkillPropsItem.h"

#include "appcore/account/PlayerManager.h"
#include "client/screens/pvemap/BaseBuyPvePropsView.h"
#include "client/ui/Views.h"
#include "common/random/SafeRandom.h"
#include "common/timers/ServerTimestamp.h"
#include "models/account/PlayerStanding.h"
#include "models/economy/LevelSkills.h"
#include "views/PVEMap.h"

namespace client {

COMPONENT(PassiveSkillPropsItem, _icon, _name, _count, _timeLimitText, _countArea, _timeLimit, _buyBtn, _useBtn,
          OnClick, OnClickUse, OnClickBuy);
COMPONENT(PVEAdPropsPnl, _propsIcon, _adRemark, OnClickWatchAd);

void PassiveSkillPropsItem::Refresh(Shared<models::PropsDefine> define, Shared<models::PropsRecord> record,
                                    bool isTeachingLevel) {
  _propsDefine = std::move(define);
  _propsRecord = std::move(record);
  _isTeachingLevel = isTeachingLevel;
  GetNode().SetName(_propsDefine->Name);
  GetNode().Set("taught", isTeachingLevel);
  Refresh();
}

void PassiveSkillPropsItem::Refresh() {
  _timeLimit->SetActive(_propsDefine->IsTimeliness);
  // No time counts as shown yet, so ShowTimeLeft below writes the text again even when the new
  // record has the same seconds left.
  _remainingTime = 0;
  const int32_t count = Count();
  // Off before the glow is worked out, because RefreshHintEffect reads the switch.
  _useBtn->SetIsOn(false);
  _icon->SetSprite(SpriteAtlasHelper::GetSprite(_propsDefine->SmallIconAtlas, _propsDefine->SmallIcon));
  _name->SetText(_propsDefine->DisplayName);
  const bool holds = count >= 1;
  // Use and buy exclude each other: a count of 1 or more enables use, 0 enables buy, and a
  // teaching level disables both.
  _useBtn->SetInteractable(holds && !_isTeachingLevel);
  _buyBtn->SetInteractable(!holds && !_isTeachingLevel);
  _icon->SetGrey(!holds);
  GetNode().Set("holds", holds);
  _count->SetNumber(count);
  _countArea->SetActive(true);
  RefreshHintEffect();
  ShowTimeLeft();
}

void PassiveSkillPropsItem::UseWithoutNotify() {
  _icon->SetGrey(false);
  _countArea->SetActive(false);
  _useBtn->SetIsOnWithoutNotify(true);
  RefreshHintEffect();
}

void PassiveSkillPropsItem::RefreshHintEffect() {
  // Glows only while the player could still switch it on: held, not in use, and not chosen by the
  // level.
  GetNode().Set("glows", Count() >= 1 && !_useBtn->IsOn() && !_isTeachingLevel);
}

void PassiveSkillPropsItem::OnClickUse(bool inUse) {
  RefreshHintEffect();
  OnClickUseEvent(*this, inUse);
}

// A booster that lasts a while shows its time left, again at each whole second of the server's clock until it runs out,
// rather than look at every frame.
void PassiveSkillPropsItem::ShowTimeLeft() {
  // Every path into here first stops the pending tick, so that enabling, refreshing and ticking
  // never leave two timers running.
  _nextSecond.Stop();
  if (!_propsRecord || !_propsRecord->IsTimeliness() || _propsRecord->IsExpired()) return;
  const int64_t left = _propsRecord->RemainingTime();
  if (left != _remainingTime) {
    _remainingTime = left;
    // Days, then hours, minutes and seconds: 93784 seconds give 1, 2, 3 and 4, shown as
    // 01.02:03:04.
    _timeLimitText->SetText(
        Format("{0:D2}.{1:D2}:{2:D2}:{3:D2}", left / 86400, left / 3600 % 24, left / 60 % 60, left % 60));
  }
  // At 250 ms past a second the wait is 750 ms; on the exact second it is 1000, never 0. A
  // disabled row sets no timer, and OnEnabled starts it again.
  if (IsActiveAndEnabled())
    _nextSecond.After(1000 - ServerTimestamp::Instance().NowInMilliseconds() % 1000, this,
                      &PassiveSkillPropsItem::ShowTimeLeft);
}

// A tap on a booster that a teaching level has chosen.
void PassiveSkillPropsItem::OnClick() {
  if (_isTeachingLevel) HintUtility::ShowHint(Language::ClickTeachingLevelPropsHint());
}

void PassiveSkillPropsItem::OnClickBuy() {
  const auto shop = UIViewManager::ShowView<BaseBuyPvePropsView>(views::UIBuyPvePassivePropsView);
  if (!shop) return;
  shop->ShowProps(*_propsDefine);
  shop->OnCloseComplete.Add(this, [this](UIBaseView& closed) {
    closed.OnCloseComplete.Remove(this);
    // A first purchase creates a record that this row has not seen; a record it already holds is
    // kept.
    if (!_propsRecord) _propsRecord = PlayerManager::MyStanding()->GetPropsRecord(_propsDefine->Name);
    Refresh();
  });
}

void PVEAdPropsPnl::Refresh(const std::string& propsName) {
  std::vector<Shared<models::PropsDefine>> offers;
  for (const auto& props : DefineManager::Instance().GetDefines<models::PropsDefine>()) {
    // An empty name admits each booster with a passive level skill; a given name admits only its
    // own.
    if (propsName.empty() ? static_cast<bool>(LevelSkillOf(*props, PropsSkillType::Passive)) : props->Name == propsName)
      offers.push_back(props);
  }
  SetActive(!offers.empty());
  // Leaves before the random pick, which needs at least one offer.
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
