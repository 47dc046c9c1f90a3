/*
 * Runs the window of the seven-day event: whether it pops up, which page and day it opens on, and
 * when its pages are redrawn. Opening picks a page, fills all three and selects today's tab,
 * setting toggles without notifying and then refreshing directly. While it is open, each
 * successful claim redraws the pages, and a timer leads the big award toggles through one round.
 * Closing stops the timer first and unloads the bundle at the end.
 */
#include "client/screens/mission/UIGuideMissionView.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/live/LogReporter.h"
#include "appcore/live/SwitchHelper.h"
#include "appcore/managers/progression/GuideManager.h"
#include "appcore/managers/progression/MissionManager.h"
#include "appcore/resources/ResourceLoader.h"
#include "client/screens/mission/MissionHints.h"
#include "client/screens/mission/MissionTexts.h"
#include "client/screens/mission/SevenDayPages.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/UITextDialogView.h"
#include "client/ui/views/UIForcePopViewManager.h"
#include "models/player/Player.h"
#include "views/Mission.h"

namespace client {

COMPONENT(UIGuideMissionView, m_GuideMissionPage, m_DayToggles, m_UIDay7SignPage, m_UINewComersGiftPage, m_PageToggles,
          m_BigAwardToggles, m_TimerInterval, OnClickHelp, OnClickDay0, OnClickDay1, OnClickDay2, OnClickDay3,
          OnClickDay4, OnClickDay5, OnClickDay6, OnClickNewComersGift, OnClickSendDisguise, OnClickSendClothes);

namespace {

bool AnyPending(std::initializer_list<MissionType> types) {
  for (const MissionType type : types) {
    // Unlike MissionsToDo, this counts Finished as well as Unlocked, since a gift that is ready to
    // claim is also a reason to open its page.
    for (const auto& record : MissionsOfType(type))
      if (record->State() == MissionState::Unlocked || record->State() == MissionState::Finished) return true;
  }
  return false;
}

}  // namespace

void UIGuideMissionView::ShowDay7GuideView() {
  const auto me = PlayerManager::MyPlayer();
  if (!me || !SwitchHelper::SwitchIsOn(SwitchNames::ForceShowGuideMissionView)) return;
  if (!GuideManager::Instance().AllGuidesIsComplete()) return;  // it comes when the tutorial ends
  if (MissionsToDo::Day7Guide(*me)) UIForcePopViewManager::AddPopView(views::UIGuideMissionView);
}

void UIGuideMissionView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  MissionManager& missions = MissionManager::Instance();
  WhileOpen(missions.OnTakeMissionAward, this, [this](MissionManager&, int32_t code, const auto&, int32_t) {
    // A failed claim changes nothing on the pages, so only success redraws them.
    if (code == EC::Success) RefreshAll();
  });
  ChoosePage();
  m_UIDay7SignPage->Refresh();
  m_UINewComersGiftPage->Refresh();
  const int32_t today = RefreshDayToggle();
  // Set silently, so the page is filled by the direct Refresh that follows. The tab must exist, as
  // at() throws when there are none.
  m_DayToggles.at(static_cast<size_t>(today))->GetToggle().SetIsOnWithoutNotify(true);
  m_GuideMissionPage->Refresh(today);
  if (!m_BigAwardToggles.empty()) m_BigAwardToggles.front()->SetIsOnWithoutNotify(true);  // each opening from the first
  m_stepsLeft = m_BigAwardToggles.size();
  // The timer starts only with two or more toggles. m_stepsLeft is therefore never 0 when
  // StepBigAward lowers it, which would wrap an unsigned count round.
  if (m_stepsLeft > 1) m_Timer.Every(m_TimerInterval, this, &UIGuideMissionView::StepBigAward);
  LogReporter::ReportBehavior("GuideMissionOpen");
}

void UIGuideMissionView::DoCloseStart() {
  m_Timer.Stop();
  UIBaseView::DoCloseStart();
}

void UIGuideMissionView::DoCloseComplete() {
  UIBaseView::DoCloseComplete();
  // This takes the loaded objects along with the bundle, so it waits until closing is complete.
  ResourceLoader::Instance().UnloadBundleAndAllLoadedObjects(guidemissionBundle);
}

void UIGuideMissionView::OnClickHelp() {
  UITextDialogView::ShowTextDialog(Language::Day7HelpTitle(), Language::Day7Help());
}

void UIGuideMissionView::StepBigAward() {
  const auto on = std::ranges::find_if(m_BigAwardToggles, [](const auto& toggle) { return toggle->IsOn(); });
  if (on != m_BigAwardToggles.end()) {
    // After the last toggle comes the first again. With three toggles the timer fires three times,
    // going to the second, the third and back to the first, and then stops.
    const auto next = std::next(on) == m_BigAwardToggles.end() ? m_BigAwardToggles.begin() : std::next(on);
    (*next)->SetIsOn(true);
  }
  if (--m_stepsLeft == 0) m_Timer.Stop();
}

// The gift while it waits, else the sign-in days while they wait beside the day missions, else the day missions.
void UIGuideMissionView::ChoosePage() {
  const bool gift = AnyPending({MissionType::NewDay7GuideFreshmanGift});
  const bool signIn = AnyPending({MissionType::NewDay7GuideSignIn});
  const bool days = AnyPending({MissionType::NewDay7Guide, MissionType::NewDay7GuideBox});
  size_t page = 2;
  // The gift page is also the fallback when nothing is pending at all. Sign-in wins over the day
  // missions: both pending gives page 1, day missions alone give page 2.
  if (gift || (!signIn && !days))
    page = 0;
  else if (signIn)
    page = 1;
  m_PageToggles.at(page)->SetIsOnWithoutNotify(true);
}

int32_t UIGuideMissionView::RefreshDayToggle() {
  for (size_t i = 0; i < m_DayToggles.size(); ++i) m_DayToggles[i]->Refresh(static_cast<int32_t>(i));
  const auto me = PlayerManager::MyPlayer();
  const int32_t today = me ? me->CreateForDay() - 1 : 0;
  // The third day gives index 2. A day past the last tab falls back to the first: with seven tabs,
  // day 9 gives 8, which is out of range, so 0 is returned.
  return today >= 0 && today < static_cast<int32_t>(m_DayToggles.size()) ? today : 0;
}

void UIGuideMissionView::RefreshAll() {
  RefreshDayToggle();
  m_UINewComersGiftPage->Refresh();
  m_UIDay7SignPage->Refresh();
  for (size_t i = 0; i < m_DayToggles.size(); ++i) {
    // Redraws the day the player is looking at, not today, so a claim on another day's tab does
    // not move them away from it.
    if (m_DayToggles[i]->GetToggle().IsOn()) return m_GuideMissionPage->Refresh(static_cast<int32_t>(i));
  }
}

void UIGuideMissionView::OnClickDay(int32_t day, bool on) {
  // A toggle also reports being switched off, and that call is ignored so the day being left is
  // not drawn over the new one.
  if (on) m_GuideMissionPage->Refresh(day);
}

void UIGuideMissionView::ReportPage(bool on, const std::string& page) {
  if (on) LogReporter::ReportBehavior("GuideMissionJump", {{"Name", page}});
}

}  // namespace client
