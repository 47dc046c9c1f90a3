/*
 * Builds the mission lists and the track of point chests, and claims what they pay.
 * `UIMissionPage::Refresh` takes the ordered records from `MissionRows`, makes a `UIMissionItem`
 * of each, then sets the `UIMissionAward` markers of a daily or weekly page. A row follows its own
 * record and redraws itself, while the page refreshes the markers. Clicks go to `MissionManager`
 * as requests, and the awards are shown from the callbacks.
 */
#include "client/screens/mission/MissionRows.h"

#include <algorithm>

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/progression/MissionManager.h"
#include "client/screens/award/UIAwardItem.h"
#include "client/screens/award/UIAwardView.h"
#include "client/screens/mission/MissionTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/views/UIFlyAwardManager.h"
#include "client/widgets/Gauges.h"
#include "models/account/PlayerStanding.h"
#include "models/economy/AwardDefine.h"
#include "views/Mission.h"

namespace client {

COMPONENT(UIMissionItem, m_labDesc, m_labState, m_labCount, m_Slider, m_btnTake, m_imgHint, m_btnAwards,
          m_BtnTextColors, OnClickTake);
COMPONENT(UIMissionAward, m_labCount, m_Effects, isGot, OnClick);
COMPONENT(UIMissionPage, m_btnAwards, m_ItemRoot, m_Type, m_Slider, m_imgBlock, m_pointValue);

namespace {

// The values are used as indexes into `m_BtnTextColors` and passed to the node as `look`, so their
// order matters and the colours need three entries.
enum Look { Finished, ToDo, Taken };

// Taken ones first, then finished ones, then those to do; within a state by chain, then by step.
bool ComesBefore(const Shared<MissionRecord>& a, const Shared<MissionRecord>& b) {
  // Both defines are dereferenced unchecked; `MissionRows` lets in only records that have one.
  const MissionDefine &left = *a->Define(), &right = *b->Define();
  if (a->State() != b->State()) return a->State() > b->State();
  if (left.EntityType != right.EntityType) return left.EntityType < right.EntityType;
  return left.Order < right.Order;
}

}  // namespace

// Sorts once and then regroups, so the result runs finished, to do, taken, unlike the sort itself.
// Sorted rows T1, F1, F2, U1 (taken, finished, finished, unlocked) come out as F2, F1, U1, T1.
std::vector<Shared<MissionRecord>> MissionRows(const PlayerStanding& me, MissionType type) {
  std::vector<Shared<MissionRecord>> sorted;
  for (const auto& record : me.MissionRecords.Values()) {
    const auto define = record->Define();
    if (define && define->Type == type && record->State() != MissionState::Locked) sorted.push_back(record);
  }
  std::ranges::stable_sort(sorted, ComesBefore);

  std::vector<Shared<MissionRecord>> finished, toDo, taken;
  for (size_t i = 0; i < sorted.size(); ++i) {
    const MissionRecord& record = *sorted[i];
    if (type == MissionType::Chapter) {
      if (record.State() == MissionState::Taken) continue;
      // Hides an unlocked chapter step that directly follows an untaken one of its chain. The
      // neighbour is looked up in `sorted`, even if it was itself skipped, so of unlocked steps 1,
      // 2 and 3 only step 1 stays.
      const bool laterStep = i > 0 && record.State() == MissionState::Unlocked &&
                             sorted[i - 1]->Define()->EntityType == record.Define()->EntityType &&
                             sorted[i - 1]->State() != MissionState::Taken;
      if (laterStep) continue;
    }
    if (record.State() == MissionState::Finished)
      finished.insert(finished.begin(), sorted[i]);
    else
      (record.State() == MissionState::Taken ? taken : toDo).push_back(sorted[i]);
  }
  finished.insert(finished.end(), toDo.begin(), toDo.end());
  finished.insert(finished.end(), taken.begin(), taken.end());
  return finished;
}

void UIMissionItem::Refresh(const Shared<MissionRecord>& record) {
  if (!record || !record->Define()) return;
  m_Record = record;
  m_MD = record->Define();
  // Rows are used again for other records; without this a row would still redraw on changes of its
  // former one.
  m_watching.Clear();
  m_watching.Add(record->PropertyChanged, this, &UIMissionItem::Draw);
  Draw();
}

std::string MissionStateText(MissionState state, bool canGo) {
  switch (state) {
    case MissionState::Locked:
      return Language::MissionStateLocked();
    case MissionState::Unlocked:
      return canGo ? Language::GoToRightNow() : Language::MissionStateUnlocked();
    case MissionState::Finished:
      return Language::MissionStateFinished();
    case MissionState::Taken:
      return Language::MissionStateTaken();
  }
  // Reached only by a state that no case above names.
  return "";
}

void UIMissionItem::Draw() {
  const MissionState state = m_Record->State();
  const bool finished = state == MissionState::Finished;
  const bool canGo = state == MissionState::Unlocked && !m_MD->GoToViewAndParams.empty();
  m_labDesc->SetText(m_MD->DisplayName);
  m_imgHint->SetActive(finished);

  const Look look = finished ? Finished : state == MissionState::Taken ? Taken : ToDo;
  const std::string stateText = MissionStateText(state, canGo);
  GetNode().Set("look", static_cast<int>(look));
  // A taken mission keeps its description in the to-do colour; only its state label gets the taken
  // one.
  m_labDesc->SetColor(m_BtnTextColors.at(look == Taken ? ToDo : look));
  m_labState->SetText(stateText);
  m_labState->SetColor(m_BtnTextColors.at(look));
  // The button has two uses, claiming and going to the mission's view; with neither it is hidden,
  // so the text set below does not matter then.
  m_btnTake->SetActive(finished || canGo);
  m_btnTake->SetInteractable(finished || canGo);
  m_btnTake->SetText(finished ? Language::MissionTakeClaim() : Language::MissionTakeGo());

  // At least 1, so that a mission without a maximum does not give the slider an empty range.
  // Progress is capped as well: 7 of 5 is shown as 5 of 5.
  const int32_t most = std::max(m_MD->MaxProgress, 1);
  const int32_t progress = std::min(m_Record->Progress(), most);
  m_labCount->SetText(Language::MissionProcess(Format("<color=#c13bb3>{0}</color>", progress), most));
  m_Slider->SetProgress(progress, most);
  DrawAwards(finished);
}

void UIMissionItem::DrawAwards(bool finished) {
  const DefineManager& defines = DefineManager::Instance();
  for (size_t i = 0; i < m_btnAwards.size(); ++i) {
    UIAwardItem& cell = *m_btnAwards[i];
    // Without an own icon there is a cell for each award, as far as the cells go: of four cells,
    // two awards fill the first two. With an icon only the first cell shows, and the mission must
    // then name at least one award, as `at(0)` throws on an empty list.
    const bool shown = m_MD->AwardIcon.empty() ? i < m_MD->Awards.size() : i == 0;
    cell.SetActive(shown);
    if (!shown) continue;
    const auto award = defines.GetDefine<AwardDefine>(m_MD->Awards.at(i));
    if (!award) {
      cell.SetActive(false);
      continue;
    }
    cell.Refresh(*award, false);
    Node& node = cell.GetNode();
    // Set after the cell's `Refresh`, so that the mission's picture is the one that stays.
    if (!m_MD->AwardIcon.empty())  // the mission's own picture stands for all that it pays
      node.Find("m_imgIcon")
          ->GetComponent<Image>()
          ->SetSprite(SpriteAtlasHelper::GetSprite(m_MD->SpriteAtlas, m_MD->AwardIcon));
    node.Find("m_Effect")->SetActive(finished);
  }
}

void UIMissionItem::OnClickTake() {
  const auto me = PlayerManager::MyStanding();
  // Looks the record up again by name, so the click acts on the player's present state and not on
  // what the row last drew.
  const auto record = me ? me->MissionRecords.Find(m_MD->Name) : nullptr;
  if (!record) return;
  if (record->State() == MissionState::Finished) {
    MissionManager& missions = MissionManager::Instance();
    const bool sent = Request(WhicheverScreen(), missions.OnTakeMissionAward,
                              missions.TakeMissionAward(m_MD->Name, MissionManager::AllAwards),
                              [](const Shared<MissionDefine>& mission, int32_t awardIndex) {
                                if (mission) UIAwardView::ShowMissionAward(*mission, awardIndex);
                              });
    // The season's screens send the stars flying from here once the server has paid them.
    if (sent && m_MD->Type == MissionType::DivisionSeason && !m_btnAwards.empty())
      UIFlyAwardManager::Instance().AddItem(
          {.m_Type = EFlyAwardType::fatDivisionMission, .m_SrcPos = m_btnAwards.front()->GetNode().Position()});
  } else if (record->State() == MissionState::Unlocked && !m_MD->GoToViewAndParams.empty()) {
    UIViewManager::ShowViewWithParams(m_MD->GoToViewAndParams);
    UIViewManager::HidView(views::UIGuideMissionView);
  }
}

void UIMissionAward::Refresh(const Shared<MissionPointAward>& mpa, int32_t index, MissionType type, float totalPoints) {
  m_MPA = mpa;
  m_Index = index;
  m_Type = type;
  // Places the marker by its share of the track: 60 points of 120 give 0.5. With a total of 0 it
  // goes to the end instead of dividing by zero.
  GetComponent<UISilderHandle>()->SetValue(totalPoints > 0 ? static_cast<float>(mpa->Point) / totalPoints : 1.0f);
  m_labCount->SetNumber(mpa->Point);
  for (const auto& effect : m_Effects) effect->SetActive(false);
  // Markers beyond the last effect share it: with three effects, index 4 uses the third. The list
  // must hold at least one.
  m_Effect = m_Effects.at(std::min<size_t>(index, m_Effects.size() - 1));
  m_Effect->SetActive(CanTake());
  if (isGot) isGot->SetActive(IsDone());
}

// Tells that the points have reached this chest, whether or not it was taken; `CanTake` adds that
// second check.
bool UIMissionAward::IsDone() const {
  const auto me = PlayerManager::MyStanding();
  if (!me || !m_MPA) return false;
  if (m_Type == MissionType::Daily) return me->DailyMissionPoint() >= m_MPA->Point;
  if (m_Type == MissionType::Weekly) return me->WeeklyMissionPoint() >= m_MPA->Point;
  return false;
}

bool UIMissionAward::CanTake() const {
  if (!IsDone()) return false;
  // `IsDone` has already made sure of a player and of a daily or weekly type, which the
  // dereference and the two-way choice rely on.
  const PlayerStanding& me = *PlayerManager::MyStanding();
  return m_Type == MissionType::Daily ? !me.GetDailyMissionPointAwardState(m_Index)
                                      : !me.GetWeeklyMissionPointAwardState(m_Index);
}

void UIMissionAward::OnClick() {
  if (!m_MPA) return;
  // A chest not yet reached and one already taken both only show what is inside.
  if (!CanTake()) {
    UIAwardView::ShowAwardView(std::vector<std::string>(m_MPA->Awards.begin(), m_MPA->Awards.end()),
                               Language::AwardPreview());
    return;
  }
  MissionManager& missions = MissionManager::Instance();
  // Holds the awards itself, since the marker may have been given another chest by the time the
  // answer comes.
  const auto show = [awards = m_MPA->Awards] {
    UIAwardView::ShowAwardView(std::vector<std::string>(awards.begin(), awards.end()), Language::GetAward());
  };
  if (m_Type == MissionType::Daily)
    Request(WhicheverScreen(), missions.OnTakeDailyMissionPointAward, missions.TakeDailyMissionPointAward(m_Index),
            show);
  else
    Request(WhicheverScreen(), missions.OnTakeWeeklyMissionPointAward, missions.TakeWeeklyMissionPointAward(m_Index),
            show);
}

void UIMissionPage::Refresh() {
  const auto me = PlayerManager::MyStanding();
  if (!me) return;
  const auto rows = MissionRows(*me, m_Type);
  bool workable = std::ranges::any_of(rows, [](const auto& row) { return row->State() != MissionState::Taken; });
  m_ItemRoot.Rebuild(rows, &UIMissionItem::Refresh);
  // Has to run before the block image is set, because a chest that can be taken turns `workable`
  // on even when all missions are taken.
  RefreshTrack(*me, workable);
  m_imgBlock->SetActive(!workable);
}

void UIMissionPage::RefreshTrack(const PlayerStanding& me, bool& workable) {
  const bool daily = m_Type == MissionType::Daily;
  // Other types have no points track, so their slider, value and markers are not touched.
  if (!daily && m_Type != MissionType::Weekly) return;
  const MissionManager& missions = MissionManager::Instance();
  const int32_t points = daily ? me.DailyMissionPoint() : me.WeeklyMissionPoint();
  const int32_t total = daily ? missions.TotalDailyMissionPoint : missions.TotalWeeklyMissionPoint;
  const auto& table = daily ? missions.DailyMissionPointAwards : missions.WeeklyMissionPointAwards;
  m_pointValue->SetText(Language::MissionProcess(std::min(points, 100), 100));
  m_Slider->SetProgress(points, std::max(total, 1));
  // Stops at the shorter of the two lists: with five markers and four chests the fifth marker is
  // left as it was.
  for (size_t i = 0; i < m_btnAwards.size() && i < static_cast<size_t>(table.Count()); ++i) {
    UIMissionAward& marker = *m_btnAwards[i];
    marker.Refresh(table[static_cast<int32_t>(i)], static_cast<int32_t>(i), m_Type, static_cast<float>(total));
    if (marker.CanTake()) workable = true;
  }
}

}  // namespace client
