/*
 * Shows the open activities as tabs and the content of the chosen one. Opening filters and sorts
 * the definitions, makes a tab for each that is left, then turns the first tab on; its toggle
 * raises the tab's OnClick, which leads to OnClickActive and fills the page. The chosen tab is not
 * stored but found from the toggles whenever it is needed. Taking a mission's award rebuilds the
 * mission list of that tab. Tabs are pooled, so their handlers have to be removed before they go
 * back.
 */
#include "client/screens/active/UIActiveView.h"

#include "appcore/account/AuthController.h"
#include "appcore/account/PlayerManager.h"
#include "appcore/live/LogReporter.h"
#include "appcore/live/SwitchHelper.h"
#include "appcore/managers/progression/ActivityDefineExtensions.h"
#include "appcore/managers/progression/MissionManager.h"
#include "appcore/platform/PlatformManager.h"
#include "appcore/resources/ResourceLoader.h"
#include "client/screens/mission/MissionRows.h"
#include "client/ui/Views.h"
#include "client/ui/views/UIForcePopViewManager.h"
#include "common/config/DefineManager.h"
#include "models/account/PlayerStanding.h"
#include "views/Active.h"

namespace client {
namespace {

// The mission that opens the activities.
constexpr const char* ActivitiesUnlock = "New_Unlock_3";

// Either sign is enough: a guest of the platform or a guest login of the game.
bool IsGuest() { return PlatformManager::CurrentPlatform().IsThirdGuest() || AuthController::Instance().IsGuest; }

}  // namespace

COMPONENT(UIActiveItem, m_Toggle, m_imgHint);
COMPONENT(UIActiveView, m_ActiveRoot, m_tabGroup, m_pnlNormal, m_pnlSpecial, m_imgTitle, m_imgSpecial, m_MissionRoot,
          m_labTitle, m_labTime, m_labRule, m_empty, OnClickSpecialItem);

void UIActiveItem::Refresh(const Shared<ActivityDefine>& define) {
  m_Define = define;
  m_Toggle->SetText(define->DisplayName);
  // Paired with the removal in Clear; a reused tab would otherwise report one toggle twice.
  m_Toggle->OnValueChanged.Add(this, &UIActiveItem::OnToggle);
  RedrawHint();
}

// Dropping the definition also puts the dot out, as RedrawHint finds nothing waiting without one.
void UIActiveItem::Clear() {
  m_Toggle->OnValueChanged.Remove(this);
  m_Define = nullptr;
  RedrawHint();
}

void UIActiveItem::OnEnabled() {
  // Without a standing there is nothing to follow, and the redraw below simply hides the dot.
  if (const Shared<PlayerStanding> me = PlayerManager::MyStanding()) {
    WhileEnabled(me->MissionRecords.OnAdd, this, &UIActiveItem::RedrawHint);
    WhileEnabled(me->MissionRecords.OnItemChanged, this, &UIActiveItem::RedrawHint);
    WhileEnabled(me->MissionRecords.OnRemove, this, &UIActiveItem::RedrawHint);
  }
  RedrawHint();
}

void UIActiveItem::RedrawHint() {
  const Shared<PlayerStanding> me = PlayerManager::MyStanding();
  const bool waiting =
      m_Define && me && std::ranges::any_of(me->MissionRecords.Values(), [this](const auto& record) {
        const auto define = record->Define();
        return define && define->Activity == m_Define->Name && record->State() == MissionState::Finished;
      });
  m_imgHint->SetActive(waiting);
}

void UIActiveItem::OnToggle(bool on) {
  // The tab that turns off reports here as well; acting on it would draw the page for the activity
  // just left.
  if (on) OnClick(*this);
}

void UIActiveView::ShowActivityView() {
  if (!SwitchHelper::SwitchIsOn(SwitchNames::ForceShowActivityView)) return;
  const Shared<PlayerStanding> me = PlayerManager::MyStanding();
  const auto unlock = me ? me->MissionRecords.Find(ActivitiesUnlock) : nullptr;
  // The state has to be exactly Finished: while the unlocking mission is still open, or once its
  // award is taken, no pop-up is queued.
  if (unlock && unlock->State() == MissionState::Finished) UIForcePopViewManager::AddPopView(views::UIActiveView);
}

void UIActiveView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  ClearTabs();
  m_MissionRoot.CleanPool();
}

void UIActiveView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  WhileOpen(MissionManager::Instance().OnTakeMissionAward, this,
            [this](MissionManager&, int32_t code, const auto&, int32_t) {
              // Looked up when the answer arrives, since the player may have changed tabs after
              // asking.
              const UIActiveItem* chosen = Chosen();
              if (code == EC::Success && chosen) RefreshMissions(*chosen->Define());
            });

  ClearTabs();
  auto open = DefineManager::Instance().GetDefines<ActivityDefine>();
  // An activity stays if its time is running, it is visible, and it is either for everyone or the
  // player is a guest.
  std::erase_if(open, [](const auto& activity) {
    return !InOpenTimeRange(*activity) || !activity->IsVisible || (activity->IsOnlyGuset && !IsGuest());
  });
  std::ranges::stable_sort(open, {}, [](const auto& activity) { return activity->Order; });
  for (const auto& activity : open) {
    UIActiveItem& tab = m_ActiveRoot.GetPoolObj();
    tab.GetToggle().SetGroup(m_tabGroup);
    // A pooled tab may still be on from its last use. It is put off silently, before its handlers
    // are connected.
    tab.GetToggle().SetIsOnWithoutNotify(false);
    tab.Refresh(activity);
    tab.OnClick.Add(this, &UIActiveView::OnClickActive);
  }
  // Both panels stay hidden until a tab is chosen, so with no open activity just the empty note
  // shows.
  m_pnlNormal->SetActive(false);
  m_pnlSpecial->SetActive(false);
  m_empty->SetActive(m_ActiveRoot.IsEmpty());
  // Set with notice on purpose, and after the handlers are in place: this is what fills the page
  // for the first time.
  if (!m_ActiveRoot.IsEmpty()) m_ActiveRoot[0].GetToggle().SetIsOn(true);
}

void UIActiveView::DoCloseStart() {
  // Removed as the closing begins, so an answer that comes during it does not rebuild the
  // missions.
  MissionManager::Instance().OnTakeMissionAward.Remove(this);
  UIBaseView::DoCloseStart();
}

void UIActiveView::DoCloseComplete() {
  ClearTabs();
  UIBaseView::DoCloseComplete();
  // Unloading comes last, after the tabs are cleared and the base class has finished closing.
  ResourceLoader::Instance().UnloadBundleAndAllLoadedObjects(BUNDLE_ACTIVE);
}

// The handlers are taken off while the tabs are still listed, because CleanPool empties that list.
void UIActiveView::ClearTabs() {
  for (const auto& tab : m_ActiveRoot.DisplayItems()) {
    tab->OnClick.Remove(this);
    tab->Clear();
  }
  m_ActiveRoot.CleanPool();
}

// Null when no tab is on. A tab without a definition is passed over, so callers may use Define()
// of the result without a test.
UIActiveItem* UIActiveView::Chosen() const {
  for (const auto& tab : m_ActiveRoot.DisplayItems())
    if (tab->GetToggle().IsOn() && tab->Define()) return tab.Get();
  return nullptr;
}

void UIActiveView::OnClickActive(UIActiveItem& tab) {
  const ActivityDefine& activity = *tab.Define();
  m_pnlNormal->SetActive(!activity.IsSpecial);
  m_pnlSpecial->SetActive(activity.IsSpecial);
  m_labRule->SetText(activity.Rules);
  m_labTitle->SetText(activity.Description);
  m_labTime->SetText(activity.OpenDescription);
  const SpriteRef picture = SpriteAtlasHelper::GetSprite(SPRITE_ATLAS, activity.Image);
  // A special activity has no mission list here; the rows of the normal panel are left as they are
  // behind the hidden panel.
  if (activity.IsSpecial) {
    m_imgSpecial->SetSprite(picture);
  } else {
    m_imgTitle->SetSprite(picture);
    RefreshMissions(activity);
  }
  Report("ClickActive", activity);
}

void UIActiveView::OnClickSpecialItem() {
  const UIActiveItem* chosen = Chosen();
  // A normal activity, or a special one without a target, leads nowhere and is not reported.
  if (!chosen || !chosen->Define()->IsSpecial || chosen->Define()->JumpView.empty()) return;
  const ActivityDefine& activity = *chosen->Define();
  Report("ClickSpecialItem", activity);
  Logger::LogInfo("The activity {0} leads to {1}", activity.Name, activity.JumpView);
  // A name that matches no view opens nothing, though the click has been reported by then.
  const auto name = ViewName::Find(activity.JumpView);
  if (const auto view = name ? UIViewManager::ShowView(*name) : nullptr) view->CustomAction(activity.JumpParam);
}

// Finished missions lead, the last of them first; then those still to do; the taken ones close the list.
void UIActiveView::RefreshMissions(const ActivityDefine& activity) {
  m_MissionRoot.CleanPool();
  std::vector<Shared<MissionRecord>> records;
  for (const auto& record : PlayerManager::MyStanding()->MissionRecords.Values()) {
    const auto define = record->Define();
    if (define && define->Activity == activity.Name && record->State() != MissionState::Locked)
      records.push_back(record);
  }
  // Within one state the order is by entity type, then by Order; the groups below are read from
  // this sequence.
  std::ranges::stable_sort(records, [](const auto& a, const auto& b) {
    if (a->State() != b->State()) return a->State() > b->State();
    if (a->Define()->EntityType != b->Define()->EntityType) return a->Define()->EntityType < b->Define()->EntityType;
    return a->Define()->Order < b->Define()->Order;
  });
  std::vector<Shared<MissionRecord>> shown;
  // Read backwards: finished missions of one type with orders 1, 2 and 3 show as 3, 2, 1, while
  // the other two groups keep 1, 2, 3.
  for (auto record = records.rbegin(); record != records.rend(); ++record)
    if ((*record)->State() == MissionState::Finished) shown.push_back(*record);
  for (const MissionState state : {MissionState::Unlocked, MissionState::Taken}) {
    for (const auto& record : records)
      if (record->State() == state) shown.push_back(record);
  }
  for (const auto& record : shown) m_MissionRoot.GetPoolObj().Refresh(record);
}

void UIActiveView::Report(const char* behavior, const ActivityDefine& activity) const {
  LogReporter::ReportBehavior(behavior, {{"ActivityId", activity.Name}, {"ActivityName", activity.DisplayName}});
}

}  // namespace client
