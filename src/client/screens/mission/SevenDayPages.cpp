/*
 * Draws the pages of the seven-day event from the player's mission records, and turns presses on
 * them into previews or claims. The pages get their records from MissionsOfType at each Refresh,
 * while boxes and sign-in cells keep the record they were last given for their click handlers,
 * which do nothing without one. Claims go through one helper that shows the awards when the answer
 * comes. It does not call Refresh on a page, so the view that holds the pages has to do that after
 * a claim.
 */
#include "client/screens/mission/SevenDayPages.h"

#include <algorithm>

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/progression/MissionManager.h"
#include "client/screens/award/UIAwardItem.h"
#include "client/screens/award/UIAwardView.h"
#include "client/screens/award/UIBigAwardView.h"
#include "client/screens/mission/MissionRows.h"
#include "client/screens/mission/MissionTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/Gauges.h"
#include "models/account/PlayerStanding.h"
#include "models/economy/AwardDefine.h"

namespace client {

COMPONENT(UIDay7Toggle, m_toggle, m_imgLock, m_imgHint, m_Day);
COMPONENT(UIDay7AwardBox, m_imgTake, m_labDay, m_FinishEffect, m_Icon, m_labCount, m_isLastAward, OnClick);
COMPONENT(UIGuideMissionPage, m_MainItemRoot, m_Boxes, m_Slider, m_empty);
COMPONENT(UIDay7SignItem, m_AwardIcon, m_TextDay, m_AwardName, m_Count, m_IMGTaken, m_Effect, OnClick);
COMPONENT(UIDay7SignPage, UIDay7SignItems, m_btnReceive, OnClickReceive);
COMPONENT(UINewComersGiftPage, m_Awards, m_btnReceive, OnClikcAward, OnClickReceive);

namespace {

std::vector<std::string> AwardsOf(const MissionDefine& define) {
  return std::vector<std::string>(define.Awards.begin(), define.Awards.end());
}

void PreviewAwards(const MissionDefine& define) {
  UIAwardView::ShowAwardView(AwardsOf(define), Language::AwardPreview());
}

// Claims every award of the mission, and shows them.
void Claim(const MissionRecord& record) {
  MissionManager& missions = MissionManager::Instance();
  Request(WhicheverScreen(), missions.OnTakeMissionAward,
          missions.TakeMissionAward(record.DefineName(), MissionManager::AllAwards),
          [](const Shared<MissionDefine>& mission, int32_t awardIndex) {
            // An answer that carries no mission shows nothing.
            if (mission) UIAwardView::ShowMissionAward(*mission, awardIndex);
          });
}

// The boxes by their place along the bar.
bool SortBox(const Shared<MissionRecord>& a, const Shared<MissionRecord>& b) {
  return a->Define()->Order < b->Define()->Order;
}

// A day's missions: finished ones first, then by state and by place.
bool SortMethod(const Shared<MissionRecord>& a, const Shared<MissionRecord>& b) {
  // Finished is compared on its own first, so its place at the top does not depend on the order of
  // the enum, which settles the other states. Records that tie on everything stay in the order
  // MissionsOfType gave them, because the caller sorts stably.
  const bool aFinished = a->State() == MissionState::Finished, bFinished = b->State() == MissionState::Finished;
  if (aFinished != bFinished) return aFinished;
  if (a->State() != b->State()) return a->State() < b->State();
  return a->Define()->Order < b->Define()->Order;
}

// The day of the week, from 1; a player without a creation time is on the first.
int32_t Today() {
  const auto me = PlayerManager::MyStanding();
  // The floor of 1 also covers a count of zero or below, so Today() - 1 is never negative and the
  // tab of day 0 is open from the start.
  return std::max(me ? me->CreateForDay() : 0, 1);
}

}  // namespace

std::vector<Shared<MissionRecord>> MissionsOfType(MissionType type) {
  std::vector<Shared<MissionRecord>> records;
  if (const auto me = PlayerManager::MyStanding()) {
    // Records without a define are dropped here, which is what lets the sorts and the Refresh
    // methods below use Define() without a check. With no player the list is empty, not an error.
    for (const auto& record : me->MissionRecords.Values())
      if (record->Define() && record->Define()->Type == type) records.push_back(record);
  }
  return records;
}

void UIDay7Toggle::Refresh(int32_t day) {
  m_Day = day;
  m_toggle->SetText(Language::OrderDay(day + 1));
  // Tabs count days from 0 and Today() from 1. On the third day Today() - 1 is 2, so tabs 0, 1 and
  // 2 can be pressed and tab 3 keeps its lock.
  const bool reached = Today() - 1 >= day;
  m_imgLock->SetActive(!reached);
  m_toggle->SetInteractable(reached);
  const auto records = MissionsOfType(MissionType::NewDay7Guide);
  m_imgHint->SetActive(std::ranges::any_of(records, [&](const auto& record) {
    return record->State() == MissionState::Finished && record->Define()->UnlockDaysAfterRegister == day;
  }));
}

void UIDay7AwardBox::Refresh(const Shared<MissionRecord>& record, int32_t most) {
  m_Record = record;
  const MissionDefine& define = *record->Define();
  m_labDay->SetNumber(define.MaxProgress);
  // The box stands at its goal's share of the last shown box's goal: a goal of 10 against 40 gives
  // 0.25, and 40 gives 1. The cast keeps the division from rounding down to 0, and a most of zero
  // puts the box at the end.
  GetComponent<UISilderHandle>()->SetValue(most > 0 ? static_cast<float>(define.MaxProgress) / most : 1.0f);
  m_Icon->SetActive(!m_isLastAward);
  // Cleared first, so that a box drawn again with no known award does not keep an old amount.
  m_labCount->SetText({});
  for (const std::string& name : define.Awards) {  // the last award of the list is what shows
    const auto award = DefineManager::Instance().GetDefine<AwardDefine>(name);
    if (!award) continue;
    m_Icon->SetSprite(SpriteAtlasHelper::GetSprite(award->SpriteAtlas, award->Icon));
    m_labCount->SetText(award->Amount < 1 ? std::string() : Format("X {0}", award->Amount));
  }
  m_labCount->SetActive(!m_isLastAward);
  m_FinishEffect->SetActive(record->State() == MissionState::Finished);
  m_imgTake->SetActive(record->State() == MissionState::Taken);
}

void UIDay7AwardBox::OnClick() {
  if (!m_Record) return;
  const MissionDefine& define = *m_Record->Define();
  switch (m_Record->State()) {
    case MissionState::Locked:
    case MissionState::Unlocked:
      // Until the box is finished a press only previews. Selectable awards go to the big award
      // view, with true here and false once the mission is Finished.
      if (define.SelectableAwards) return UIBigAwardView::ShowAwardView(AwardsOf(define), true, define.Name);
      return PreviewAwards(define);
    case MissionState::Finished:
      // Selectable awards are not claimed from here: the big award view opens in place of the
      // direct claim of everything.
      if (define.SelectableAwards) return UIBigAwardView::ShowAwardView(AwardsOf(define), false, define.Name);
      return Claim(*m_Record);
    default:
      return;
  }
}

void UIGuideMissionPage::Refresh(int32_t dayIndex) {
  auto missions = MissionsOfType(MissionType::NewDay7Guide);
  std::erase_if(missions, [&](const auto& record) {
    // A locked mission gets no row even on its own day. dayIndex counts from 0, as
    // UnlockDaysAfterRegister does.
    return record->State() == MissionState::Locked || record->Define()->UnlockDaysAfterRegister != dayIndex;
  });
  std::ranges::stable_sort(missions, SortMethod);
  m_MainItemRoot.Rebuild(missions, &UIMissionItem::Refresh);
  m_empty->SetActive(missions.empty());

  auto boxes = MissionsOfType(MissionType::NewDay7GuideBox);
  std::ranges::stable_sort(boxes, SortBox);
  // Only as many boxes as the page has room for are drawn; without any, the bar goes too.
  m_Slider->SetActive(!boxes.empty());
  // All slots are hidden before the early return, so boxes from an earlier Refresh do not linger
  // when there are none now.
  for (const auto& slot : m_Boxes) slot->SetActive(false);
  if (boxes.empty()) return;
  const size_t shown = std::min(boxes.size(), m_Boxes.size());
  const MissionRecord& last = *boxes[shown - 1];
  // The last box that is drawn sets the scale for the whole bar. With six records and five slots,
  // the fifth record's goal is the full length, and the sixth is left out of both the boxes and
  // the scale.
  const int32_t most = last.Define()->MaxProgress;
  for (size_t i = 0; i < shown; ++i) {
    m_Boxes[i]->SetActive(true);
    m_Boxes[i]->Refresh(boxes[i], most);
  }
  m_Slider->SetProgress(last.Progress(), std::max(most, 1));
}

void UIDay7SignItem::Refresh(const Shared<MissionRecord>& record) {
  m_MR = record;
  const MissionDefine& define = *record->Define();
  const auto award =
      define.Awards.empty() ? nullptr : DefineManager::Instance().GetDefine<AwardDefine>(define.Awards[0]);
  if (award) {
    m_AwardIcon->SetSprite(SpriteAtlasHelper::GetSprite(award->SpriteAtlas, award->Icon));
    m_AwardName->SetText(award->DisplayName);
    // A written hint wins over the number, and an amount below 1 shows nothing.
    m_Count->SetText(!award->AmountHint.empty() ? award->AmountHint
                     : award->Amount >= 1       ? std::to_string(award->Amount)
                                                : std::string());
  }
  const MissionState state = record->State();
  m_IMGTaken->SetActive(state == MissionState::Taken);
  m_Effect->SetActive(state == MissionState::Finished);
  // Order is shown as it stands, so it is the day's number itself, unlike the tab's index, which
  // needs 1 added.
  m_TextDay->SetText(state == MissionState::Finished ? Language::CanTake() : Language::OrderDay(define.Order));
  m_AwardIcon->SetGrey(state == MissionState::Taken);
}

void UIDay7SignItem::OnClick() {
  // A press on a cell previews even when the gift can be claimed; claiming is left to the page's
  // button.
  if (m_MR && m_MR->State() != MissionState::Taken) PreviewAwards(*m_MR->Define());
}

void UIDay7SignPage::Refresh() {
  const auto days = MissionsOfType(MissionType::NewDay7GuideSignIn);
  // With more records than cells the page is left as it was and only the log tells of it. The
  // cells take the records in the order of MissionsOfType, with no sort by Order.
  if (days.size() > UIDay7SignItems.size())
    return Logger::LogError("UIDay7SignPage  -- UIDay7SignItems.Length Index Out Of Range");
  for (size_t i = 0; i < UIDay7SignItems.size(); ++i) {  // a day that the week lacks has no cell
    UIDay7SignItems[i]->SetActive(i < days.size());
    if (i < days.size()) UIDay7SignItems[i]->Refresh(days[i]);
  }
  const bool waiting =
      std::ranges::any_of(days, [](const auto& day) { return day->State() == MissionState::Finished; });
  m_btnReceive->SetText(waiting ? Language::TakeAwardFree() : Language::AwardBeTaked());
  m_btnReceive->SetInteractable(waiting);
}

void UIDay7SignPage::OnClickReceive() {
  for (const auto& item : UIDay7SignItems) {
    // A cell that Refresh hid still holds its earlier record, so hidden cells are skipped. The
    // return ends the search at the first finished day; further ones need a press each.
    if (item->ActiveInHierarchy() && item->Record() && item->Record()->State() == MissionState::Finished)
      return Claim(*item->Record());
  }
}

void UINewComersGiftPage::Refresh() {
  const auto gifts = MissionsOfType(MissionType::NewDay7GuideFreshmanGift);
  // If there are several gift records, the last one is used.
  Record = gifts.empty() ? nullptr : gifts.back();
  m_btnReceive->SetActive(Record != nullptr);  // without a gift there is nothing to claim
  if (!Record) {
    for (const auto& cell : m_Awards) cell->SetActive(false);
    return;
  }
  const MissionDefine& define = *Record->Define();
  for (size_t i = 0; i < m_Awards.size(); ++i) {
    // Cells beyond the gift's awards, and those whose award name has no define, are hidden: a gift
    // of two awards on a page of four cells shows two.
    const auto award =
        i < define.Awards.size() ? DefineManager::Instance().GetDefine<AwardDefine>(define.Awards[i]) : nullptr;
    m_Awards[i]->SetActive(award != nullptr);
    if (award) m_Awards[i]->Refresh(*award, true);
  }
  const bool taken = Record->State() == MissionState::Taken;
  m_btnReceive->SetText(taken ? Language::AwardBeTaked() : Language::TakeAwardNow());
}

void UINewComersGiftPage::OnClikcAward() {
  if (Record) PreviewAwards(*Record->Define());
}

void UINewComersGiftPage::OnClickReceive() {
  if (!Record) return;
  // The button stays pressable in every state, so the state is checked here: Finished claims,
  // Taken explains with a hint, and anything else does nothing.
  if (Record->State() == MissionState::Finished) return Claim(*Record);
  if (Record->State() == MissionState::Taken) HintUtility::ShowHint(Language::CanOnlyGetItOnce());
}

}  // namespace client
