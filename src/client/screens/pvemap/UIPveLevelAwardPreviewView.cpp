/*
 * Shows a level before it is played, lets the player pick boosters, and starts the fight.
 * ShowLevel stores the level and fills the page from it; the clicks then maintain the list of
 * stack ids to send, while a watched video adds a booster by name. Both the start button and the
 * video's award lead to OnClickStartFight, which lets the opening story run before StartFight
 * sends the request. Choices belong to one level and one opening and are cleared in ShowLevel and
 * DoResetOpening.
 */
#include "client/screens/pvemap/UIPveLevelAwardPreviewView.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/fight/FightManager.h"
#include "appcore/live/SwitchHelper.h"
#include "client/screens/award/UIAwardView.h"
#include "client/screens/pvemap/PVEMapTexts.h"
#include "client/screens/pvemap/Progress.h"
#include "client/screens/pvemap/UIStoryLineView.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/hints/UIBubbleHint.h"
#include "client/ui/views/PlannedViews.h"
#include "common/random/SafeRandom.h"
#include "models/economy/LevelSkills.h"
#include "models/economy/drops/DropManager.h"
#include "models/player/Player.h"
#include "views/Shop.h"

namespace client {
namespace {

// Of each type of props, the stack that expires first.
std::vector<Shared<PropsRecord>> StacksToUse(const Player& player) {
  // Stacks without an expiry count as INT64_MAX, so one that does expire is preferred to them.
  const auto expiry = [](const PropsRecord& stack) {
    return stack.IsTimeliness() ? stack.ExpiredTimestamp() : INT64_MAX;
  };
  std::vector<Shared<PropsRecord>> stacks;
  for (const auto& [id, stack] : player.PropsRecords) {
    if (stack->IsExpired()) continue;
    const auto same = std::ranges::find(stacks, stack->Define()->PropsType,
                                        [](const auto& other) { return other->Define()->PropsType; });
    // Keeps one stack for each type. If stacks of one type expire at 500, 300 and never, the first
    // is taken, the second replaces it, and the third does not, since INT64_MAX is not below 300.
    // On a tie the stack found first stays.
    if (same == stacks.end())
      stacks.push_back(stack);
    else if (expiry(*stack) < expiry(**same))
      *same = stack;
  }
  return stacks;
}

// Compares types and not defines, so holding a timed stack also keeps the untimed define of the
// same type from being listed as missing.
bool HoldsAnyLike(const Player& player, const PropsDefine& props) {
  return std::ranges::any_of(player.PropsRecords,
                             [&](const auto& entry) { return entry.second->Define()->PropsType == props.PropsType; });
}

}  // namespace

COMPONENT(UIPveLevelAwardPreviewView, _title, _description, _awardList, _propsList, _fixedAdPnl, _randomPropsAdBtn,
          _bubbleHint, _normalStartGameBtn, _normalStartGameBtnFinger, OnClickStartFight);
COMPONENT(UIPveDropAwardItem, _amount, _aniDuration);

void UIPveLevelAwardPreviewView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  // A booster won by video in an earlier opening must not be sent along with this one.
  m_extraPassiveSkillProps.clear();
}

void UIPveLevelAwardPreviewView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  WhileOpen(UIViewManager::OnOpenView, this, [this](const std::string& name, UIBaseView&) {
    if (name == views::UIShopView) Close();
  });
  for (const auto& panel : {_fixedAdPnl, _randomPropsAdBtn})
    WhileOpen(panel->OnAdPlayResult, this, &UIPveLevelAwardPreviewView::OnAdPlayResult);
}

void UIPveLevelAwardPreviewView::DoOpenComplete() {
  UIBaseView::DoOpenComplete();
  // The flag is static and is cleared as it is read, so the hint appears in one preview only.
  if (std::exchange(ShowUsePropsBobbleHint, false))
    _bubbleHint->ShowBubble(_propsList.Container(), Language::PVEUsePropsBobbleHint());
}

void UIPveLevelAwardPreviewView::ShowLevel(PVELevel& level) {
  // Must be set first: ListProps and OfferAd read the level from here.
  m_level = &level;
  // Stack ids chosen for the level shown before would otherwise be sent with this one.
  _passiveSkillPropsList.clear();
  _title->SetText(level.Title2);
  _description->SetText(level.Description);
  GetNode().Set("stars", Adventure::StarsOf(level).value_or(0));
  GetNode().Set("teaching", level.LevelType == LevelType::Teaching);

  const auto drop = DefineManager::Instance().GetDefine<DropDefine>(level.DropName);
  // If the drop name has no define, the empty list clears the rows of the previous level.
  _awardList.Rebuild(drop ? drop->Schemes : List<DropScheme>(), &UIDropItem::Refresh);
  ListProps();
  OfferAd();
}

// Lists what the player holds first, then the untimed boosters of types the player lacks. The
// latter come without a record, so they are displayed but cannot add an id to the start request.
void UIPveLevelAwardPreviewView::ListProps() {
  const Player& player = *PlayerManager::MyPlayer();
  _propsList.CleanPool();
  for (const auto& stack : StacksToUse(player)) AddPropsItem(stack->Define(), stack);
  for (const auto& props : DefineManager::Instance().GetDefines<PropsDefine>()) {
    if (!props->IsTimeliness && !HoldsAnyLike(player, *props)) AddPropsItem(props, nullptr);
  }
}

void UIPveLevelAwardPreviewView::AddPropsItem(const Shared<PropsDefine>& define, const Shared<PropsRecord>& record) {
  // Props without a passive skill get no row here.
  if (!LevelSkillOf(*define, PropsSkillType::Passive)) return;
  PassiveSkillPropsItem& item = _propsList.GetPoolObj();
  item.OnClickUseEvent.Add(this, &UIPveLevelAwardPreviewView::OnClickUse);
  const bool isTeaching = m_level->LevelType == LevelType::Teaching;
  item.Refresh(define, record, isTeaching);
  if (isTeaching && m_level->TeachingProps.Contains(define->Name)) item.UseWithoutNotify();
}

// A teaching level's own choice is shown but never sent: the level brings it along.
void UIPveLevelAwardPreviewView::OnClickUse(PassiveSkillPropsItem& item, bool inUse) {
  if (!item.PropsRecord()) return;
  const int64_t id = item.PropsRecord()->Id();
  // Erasing first keeps each id in the list at most once and also handles switching off. From 7,
  // 9, switching 7 on again gives 9, 7; switching it off gives 9.
  std::erase(_passiveSkillPropsList, id);
  if (inUse) _passiveSkillPropsList.push_back(id);
  for (const auto& other : _propsList.DisplayItems()) other->RefreshHintEffect();
}

// The offer gets two seconds to itself.
void UIPveLevelAwardPreviewView::OfferAd() {
  const bool offers = SwitchHelper::SwitchIsOn(SwitchNames::WatchAdBtn) && m_level->LevelType != LevelType::Teaching;
  _fixedAdPnl->SetActive(false);
  _randomPropsAdBtn->SetActive(false);
  _normalStartGameBtn->SetActive(!offers);
  _normalStartGameBtnFinger->SetActive(!offers);
  // A reveal pending from a level shown before would end this offer's head start too early.
  m_revealStart.Stop();
  if (!offers) return;
  // A draw of 1 offers the level's own award, any other draw the random one, so the two are never
  // offered together.
  if (SafeRandom::Instance().Next(2) == 1)
    _fixedAdPnl->Refresh(m_level->AdPropsAward);
  else
    _randomPropsAdBtn->Refresh({});
  // Brings back the start button but not the finger, which shows only when there is no offer.
  m_revealStart.After(2000, this, [this] { _normalStartGameBtn->SetActive(true); });
}

void UIPveLevelAwardPreviewView::OnAdPlayResult(PVEAdPropsPnl& panel, AdEvent event) {
  if (event == AdEvent::Fail) HintUtility::ShowHint(Language::GetAdFail());
  if (event != AdEvent::Reward) return;
  // The offer is used up once rewarded, so its panel goes before the award view comes up.
  panel.SetActive(false);
  // Replaces the list, so at most one extra booster goes along. It is sent by name because it has
  // no stack id.
  m_extraPassiveSkillProps = {panel.PropsDefine->Name};
  UIAwardView::ShowPropsView(*panel.PropsDefine, Language::GetAward(),
                             Bind(&OpenScope(), [this] { OnClickStartFight(); }));
}

// A start that waits for a story is dropped when the preview closes meanwhile.
void UIPveLevelAwardPreviewView::OnClickStartFight() {
  UIStoryLineView::Play(m_level->StartStoryLineName, Bind(&OpenScope(), [this] { StartFight(); }));
}

void UIPveLevelAwardPreviewView::StartFight() {
  // The preview closes at once; the fight's start, or a refusal, comes whichever screen is open.
  FightManager& fights = FightManager::Instance();
  // Captures nothing of the preview, so it can still run after the preview has closed.
  const auto refused = [](int32_t errorCode) {
    if (errorCode == EC::PowerNotEnough) UIViewManager::ShowView(views::UIBuyPowerView);
  };
  // The preview closes only if the request reports that it was taken up; otherwise it stays for
  // another try.
  if (client::Request(
          WhicheverScreen(), fights.OnStartFight,
          fights.StartFight(m_level->MapName, _passiveSkillPropsList, m_extraPassiveSkillProps), [] {}, refused))
    Close();
}

void UIPveDropAwardItem::Refresh(const DropResult& drop) {
  // Relies on the enum's order: the types from Coin to ChapterElement can be displayed, and one
  // outside that range throws.
  if (drop.Type < DropType::Coin || drop.Type > DropType::ChapterElement)
    throw std::invalid_argument("Missing drop type for display: " + EnumName(drop.Type));
  // Coins and diamonds carry their amount in IntValue, the others in StrValueCount. A coin drop
  // with IntValue 50 counts from 0 to 50; a ChapterElement with StrValueCount 3 counts to 3.
  const bool isCurrency = drop.Type == DropType::Coin || drop.Type == DropType::Diamond;
  SetIcon({drop.Type, drop.StrValue});
  _amount->Play(0, isCurrency ? drop.IntValue : drop.StrValueCount, _aniDuration);
}

}  // namespace client
