/*
 * Runs the tutorial as a state machine over reported steps. `ReportStep` files a step under its
 * guide and may start that guide through `ShowGuide`; `ShowView` presents a step, and
 * `GoToNextStep` moves to a filed step, waits for one not yet reported, or completes the guide.
 * Finished missions complete guides by a second path, `MissionRecordChanged`. Completion is held
 * twice: `m_completed` decides within the session, the host's stored set outlives it, and `Init`
 * rebuilds the first from the second. `m_current` is never null, only empty, and a host must be
 * installed before the screens are needed.
 */
#include "appcore/managers/progression/GuideManager.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/live/SwitchHelper.h"
#include "common/core/log/Logger.h"
#include "models/account/PlayerStanding.h"

namespace appcore {
namespace {

bool IsDone(MissionState state) { return state == MissionState::Finished || state == MissionState::Taken; }
bool IsOpen(MissionState state) { return state == MissionState::Unlocked; }

// Without a player or a record the answer is false, whichever test is passed.
bool MissionIs(const std::string& name, bool (*test)(MissionState)) {
  const Shared<PlayerStanding>& player = PlayerManager::MyStanding();
  const auto record = player ? player->MissionRecords.Find(name) : nullptr;
  return record && test(record->State());
}

bool SkipGuideIsOn() { return LiveController::Instance().ClientConfig.GetControlSwitchState("SkipGuide"); }

const OrderedMap<std::string, Shared<Guide>>& Guides() { return GuideModel::Instance().Guides(); }

}  // namespace

namespace {

// Constructed on first use, so a host can be installed even while other globals are still being
// initialised.
Shared<IGuideHost>& InstalledHost() {
  static Shared<IGuideHost> host;
  return host;
}

}  // namespace

bool GuideManager::InstallHost(Shared<IGuideHost> host) {
  InstalledHost() = std::move(host);
  return true;
}

IGuideHost& GuideManager::Host() {
  const Shared<IGuideHost>& host = InstalledHost();
  if (!host) throw std::logic_error("The tutorial has no screens to show it");
  return *host;
}

// Forgets more than `UnInit`, which keeps the reported steps, the current step and the user id so
// that the same account can go on after the next `Init`.
void GuideManager::Stop() {
  UnInit();
  m_guidesList.clear();
  ClearCurrent();
  m_userId = 0;
  Manager::Stop();
}

void GuideManager::Init() {
  if (m_inited) return;
  const Shared<PlayerStanding>& player = PlayerManager::MyStanding();
  if (!player) return;
  // What another account was shown is not this one's to finish.
  if (player->UserId() != m_userId) ClearCurrent();
  m_userId = player->UserId();

  IGuideHost& host = Host();
  bool stored = false;
  // Missions that finished before the subscription below exists raise no change here, so their
  // guides are stored from the records' present state.
  for (const auto& [name, guide] : Guides()) {
    if (guide->MissionName.empty() || !guide->CompleteOnMissionFinish) continue;
    // `|=` calls `AddStored` for each match; a short-circuiting `||` would stop adding after the
    // first new name.
    if (MissionIs(guide->MissionName, IsDone)) stored |= host.AddStored(name);
  }
  // Profiles older than the tutorial have a role but no record of the guide that goes with choosing it, and what
  // follows that guide (the lobby's tour, and all that waits for the tutorial to end) would never come for them.
  if (!player->Fashion().empty()) stored |= host.AddStored(std::string(GuideModel::DefaultDisguise1));
  for (const auto& [name, guide] : Guides()) {
    if (guide->CompleteAtInit && host.IsStored(guide->PreGuideName)) stored |= host.AddStored(name);
  }
  if (stored) host.Save();

  // Completions that were never stored end here. A guide with a mission that was walked to its
  // last step, for example, may be shown again until the mission finishes.
  m_completed.clear();
  for (const auto& [name, guide] : Guides()) {
    if (host.IsStored(name)) m_completed.insert(name);
  }
  m_missions.Add(player->MissionRecords.OnItemChanged, this, &GuideManager::MissionRecordChanged);
  m_inited = true;

  const std::string current = host.StoredCurrentGuide();
  const Shared<Guide> guide = current.empty() ? nullptr : GuideModel::Instance().GetGuide(current);
  // A guide left unfinished earlier gets its view back, but only while the player has no fashion,
  // the same sign of a chosen role as above.
  if (SwitchHelper::SwitchIsOn(SwitchNames::GuideFight) && guide && !guide->RestoreView.empty() &&
      player->Fashion().empty())
    host.OpenView(guide->RestoreView);
}

void GuideManager::UnInit() {
  if (!m_inited) return;
  m_missions.Clear();
  m_completed.clear();
  m_inited = false;
}

Shared<GuideStepItem> GuideManager::FindItem(const std::string& guideName, int32_t stepIndex) const {
  const auto guide = m_guidesList.find(guideName);
  if (guide == m_guidesList.end()) return nullptr;
  const auto item = guide->second.find(stepIndex);
  return item == guide->second.end() ? nullptr : item->second;
}

// The step is filed before any condition on the guide's start is checked, so one that is reported
// too early is already there when `ShowGuide` or `GoToNextStep` looks for it.
void GuideManager::ReportStep(const std::string& guideName, int32_t stepIndex, NodeRef speakerPos, NodeRef clickRect,
                              Shared<ISkipGuide> skipGuide) {
  const Shared<Guide> guide = GuideModel::Instance().GetGuide(guideName);
  if (SkipGuideIsOn() || m_completed.contains(guideName) || !guide) return;
  if (guide->OldHandSkip && Host().IsOldHand()) return;

  auto& steps = m_guidesList[guideName];
  Shared<GuideStepItem> item = FindItem(guideName, stepIndex);
  if (!item) {
    const Shared<GuideStep> step = GuideModel::GetStep(*guide, stepIndex);
    if (!step) return Logger::LogWarning(Format("Add Guide Step : {0}-{1}. Not Found Config", guideName, stepIndex));
    item = New<GuideStepItem>(
        GuideStepItem{.StepIndex = stepIndex, .Name = guideName, .StepConfig = step, .GuideConfig = guide});
    steps.emplace(stepIndex, item);
  }
  // A screen or row that was built again reports its new control: the step follows it.
  item->ClickRect = clickRect.Get();
  item->SpeakerPos = speakerPos.Get();
  item->SkipGuide = std::move(skipGuide);

  if (m_waitingReportNextStep) {
    // If the current step has `NextStepIndex` 2, a report of step 2 of the same guide moves on,
    // while step 3 or another guide's step is only filed.
    if (m_current->Name != guideName || m_current->StepConfig->NextStepIndex != stepIndex) return;
    return GoToNextStep(m_current->StepIndex);
  }

  if (!guide->PreGuideName.empty() && !m_completed.contains(guide->PreGuideName)) return;
  // `ShowView` does not draw a trigger guide, so any report may displace one. Otherwise a guide
  // starts only from its step 0, with nothing current.
  const bool free =
      (m_current->IsEmpty() && stepIndex == 0) || (m_current->GuideConfig && m_current->GuideConfig->IsTrigger);
  // The mission must be exactly unlocked: once it is finished or taken, a report no longer starts
  // its guide.
  const bool missionOpen = guide->MissionName.empty() || MissionIs(guide->MissionName, IsOpen);
  if (free && missionOpen) ShowGuide(guideName);

  // A passive step ends as soon as the one after it is on screen.
  if (m_current->Name == item->Name && item->StepConfig->LastStepIndex == m_current->StepIndex &&
      m_current->StepConfig->DelaySecond < 0)
    GoToNextStep(m_current->StepIndex);
}

// A guide that is completed or was never reported leaves the current step untouched.
void GuideManager::ShowGuide(const std::string& guideName) {
  const auto steps = m_guidesList.find(guideName);
  if (m_completed.contains(guideName) || steps == m_guidesList.end()) return;
  m_waitingReportNextStep = false;
  m_current = New<GuideStepItem>();
  for (const auto& [index, item] : steps->second) {
    // The first step is the one with no predecessor, not the lowest index: a step whose
    // `LastStepIndex` is -1 is taken, one whose `LastStepIndex` is 0 follows step 0 and is passed
    // over.
    if (item->StepConfig->LastStepIndex == -1) {
      m_current = item;
      break;
    }
  }
  if (m_current->IsEmpty()) return Logger::LogError(Format("Not Found Guide:{0}'s First Step!", guideName));
  ShowView(m_current);
}

void GuideManager::ShowView(Shared<GuideStepItem> item) {
  const Shared<Guide> guide = GuideModel::Instance().GetGuide(item->Name);
  if (!guide) return;
  IGuideHost& host = Host();
  if (item->SkipGuide && item->SkipGuide->SkipType() == SkipGuideType::Auto) {
    item->SkipGuide->Skip(*this, *item);
  } else if (!guide->IsTrigger) {
    host.ShowStep(item);
  }
  Logger::LogInfo(Format("{0} Step:{1}; Is Click Type:{2}", item->Name, item->StepIndex,
                         item->StepConfig->Type == GuideStepItemType::ClickButton ? "True" : "False"));
  // The stored name lets a later `Init` reopen the guide's view. Further steps of the same guide
  // find it unchanged and cause no save.
  if (host.StoredCurrentGuide() != item->Name) {
    host.SetStoredCurrentGuide(item->Name);
    host.Save();
  }
  if (guide->CompleteAtStart && host.AddStored(item->Name)) {
    // Other guides that complete at their start stay out of `m_completed`, because `ReportStep`
    // and `ShowGuide` refuse what is in it and the remaining steps could not be reported.
    if (guide->MissionName.empty() && guide->IsTrigger) m_completed.insert(item->Name);
    host.Save();
  }
}

void GuideManager::GoToNextStep() { GoToNextStep(m_current->StepIndex); }

void GuideManager::GoToNextStep(int32_t stepIndex) {
  if (m_current->IsEmpty() || stepIndex != m_current->StepIndex) return;
  IGuideHost& host = Host();
  if (!m_guidesList.contains(m_current->Name)) {
    ClearCurrent();
    return host.CloseGuideView();
  }
  // From step 2 with next 3, a filed step 3 is shown at once. If it is not filed, the view closes
  // and step 2 stays current, since `ReportStep` reads the awaited index from it. A next of -1
  // completes the guide.
  const int32_t next = m_current->StepConfig->NextStepIndex;
  if (const auto item = next == -1 ? nullptr : FindItem(m_current->Name, next)) {
    m_current = item;
    Logger::LogInfo(Format("Show Guide Step : {0}-{1}", item->Name, item->StepIndex));
    m_waitingReportNextStep = false;
    return ShowView(item);
  }
  host.CloseGuideView();
  if (next != -1) {
    m_waitingReportNextStep = true;
    return Logger::LogInfo(Format("Wait For Next Guide Step Report: {0}-{1}", m_current->Name, next));
  }

  // Both are copied because `ClearCurrent` drops the current item before the name is logged and
  // announced. The notice goes last, so a listener that shows another guide does not have it
  // cleared again.
  const std::string name = m_current->Name;
  const Shared<Guide> guide = m_current->GuideConfig;
  m_waitingReportNextStep = false;
  m_completed.insert(name);
  // A guide with a mission is stored as complete by its mission alone.
  if (guide->MissionName.empty() && host.AddStored(name)) {
    host.SetStoredCurrentGuide("");
    host.Save();
  }
  ClearCurrent();
  Logger::LogInfo("Guide Complete : " + name);
  OnGuideComplete(*this, name);
}

// Unlike the last step in `GoToNextStep`, this raises no `OnGuideComplete` and does not itself
// close the view.
void GuideManager::Skip(const std::string& guideName) {
  if (!m_completed.insert(guideName).second) return;
  IGuideHost& host = Host();
  if (host.AddStored(guideName)) host.Save();
  // A skipped guide is over: it must neither hold back the next one nor come back at a click.
  if (m_current->Name == guideName) ClearCurrent();
}

void GuideManager::Skip(const GuideStepItem& item) {
  if (item.SkipGuide) item.SkipGuide->Skip(*this, item);
}

// Unlike `Skip`, this leaves the current step in place even if it belongs to the guide.
void GuideManager::SetGuideCompleted(const std::string& guideName) {
  m_completed.insert(guideName);
  if (Host().AddStored(guideName)) Host().Save();
}

bool GuideManager::TryGetConfig(const std::string& guideName, Shared<Guide>& guide) const {
  guide = GuideModel::Instance().GetGuide(guideName);
  return static_cast<bool>(guide);
}

bool GuideManager::CanSkipGuide() const {
  // The switch counts even before `Init`; the mission counts only after it.
  if (SkipGuideIsOn()) return true;
  return m_inited && MissionIs(std::string(GuideMission), IsDone);
}

bool GuideManager::AllGuidesIsComplete() const {
  if (!m_inited) return false;
  if (CanSkipGuide()) return true;
  // Asks the stored set, so a guide completed for this session alone does not count.
  return std::ranges::all_of(Guides(), [](const auto& entry) { return Host().IsStored(entry.first); });
}

void GuideManager::MissionRecordChanged(MissionRecord& record) {
  const auto define = record.Define();
  if (!define || record.State() != MissionState::Finished) return;
  if (define->Type != MissionType::MainGuide && define->Type != MissionType::SideGuide &&
      define->Type != MissionType::HiddenGuide)
    return;
  IGuideHost& host = Host();
  if (define->Name == GuideMission) host.ReportFinished();
  bool changed = false;
  for (const auto& [name, guide] : Guides()) {
    if (guide->MissionName != record.DefineName() || !guide->CompleteOnMissionFinish) continue;
    m_completed.insert(name);
    changed |= host.AddStored(name);
    // Without this, the next `Init` could reopen the view of a guide that is over.
    if (host.StoredCurrentGuide() == name) {
      host.SetStoredCurrentGuide("");
      changed = true;
    }
    for (const std::string& view : guide->CloseViewsOnMissionFinish) host.CloseView(view);
    if (!guide->ShowGuideName.empty()) {
      ShowGuide(guide->ShowGuideName);
    } else if (m_current->Name == name) {
      // Finished with nothing to follow: nothing is left to show of it.
      ClearCurrent();
      host.CloseGuideView();
    }
  }
  if (changed) host.Save();
}

void GuideManager::ClearCurrent() {
  // A fresh item replaces the old one instead of emptying it, since `m_guidesList` may still share
  // the old one.
  m_current = New<GuideStepItem>();
  m_waitingReportNextStep = false;
}

}  // namespace appcore
