#include "client/screens/lobby/SubSystemUnlockController.h"

#include <algorithm>
#include <cstdlib>

#include "appcore/account/PlayerManager.h"
#include "client/screens/lobby/LobbyTexts.h"
#include "client/screens/lobby/UISubsystemUnlockProgressView.h"
#include "client/ui/Views.h"
#include "client/ui/settings/PlayerSettings.h"
#include "common/async/MessageLooper.h"
#include "common/core/log/Logger.h"
#include "common/records/MemberName.h"
#include "common/timers/Timer.h"
#include "models/account/PlayerStanding.h"
#include "views/Lobby.h"
#include "views/Room.h"

namespace client {

namespace {

bool IsDone(const MissionRecord& record) {
  return record.State() == MissionState::Finished || record.State() == MissionState::Taken;
}

// By its steps too, which the server tells before it tells the mission finished.
bool IsReached(const MissionRecord& record) {
  return IsDone(record) || (record.Define() && record.Progress() >= record.Define()->MaxProgress);
}

bool IsUnlockMission(const MissionRecord& record) {
  return record.Define() && record.Define()->Type == MissionType::UnlockFunctionSystem;
}

// The one-time hint's name under which the player's settings remember that the feature's news was told.
std::string ToldName(const MissionRecord& record) { return record.DefineName() + ".Told"; }

// A feature that the player has opened, or whose mission's award was taken, needs no news either.
bool WasTold(const MissionRecord& record) {
  const PlayerSettings::Names& seen = PlayerSettings::Settings().ClickedNames;
  return record.State() == MissionState::Taken || PlayerSettings::Contains(seen, ToldName(record)) ||
         PlayerSettings::Contains(seen, record.DefineName());
}

// How many of the unlock missions lead up to this one, one next mission after another: a feature is earned before
// those that it leads to. No longer than the missions, whatever the tables say.
size_t StepsBefore(const MissionRecord& record, const std::vector<Shared<MissionRecord>>& unlocks) {
  size_t steps = 0;
  for (std::string at = record.DefineName(); steps < unlocks.size(); ++steps) {
    const auto before = std::ranges::find_if(
        unlocks, [&](const auto& each) { return each->Define() && each->Define()->NextMissions.Contains(at); });
    if (before == unlocks.end()) break;
    at = (*before)->DefineName();
  }
  return steps;
}

void ShowProgress(const Shared<MissionRecord>& record, bool animated) {
  if (const auto view = UIViewManager::ShowView<UISubsystemUnlockProgressView>()) view->SetMission(record, animated);
}

}  // namespace

bool SubSystemUnlockController::IsDebug() {
  static const char* const value = std::getenv("SubSystemUnlockDebug");
  return value && std::string_view(value) == "1";
}

void SubSystemUnlockController::Init() {
  UIViewManager::BeforeOpenViewFilterChain.AddFilter(this);
  PlayerManager::Instance().OnMyPlayerChanged.Add(this, &SubSystemUnlockController::FollowPlayer);
  UIViewManager::OnCloseView.Add(this, [this](const std::string& name, UIBaseView&) {
    if (name == views::UIRoomView) CheckingShowView();
    // Later, as the next goal's news is the very view that is closing.
    if (name == views::UISubsystemUnlockHintView && !m_reached.empty())
      MessageLooper::Instance().Post(this, &SubSystemUnlockController::TellNextReached);
  });
  FollowPlayer();
}

void SubSystemUnlockController::UnInit() {
  UIViewManager::BeforeOpenViewFilterChain.RemoveFilter(this);
  PlayerManager::Instance().OnMyPlayerChanged.Remove(this);
  UIViewManager::OnCloseView.Remove(this);
  m_following.Clear();
  m_missionRecords.clear();
  m_currentMissionRecord = nullptr;
  m_reached.clear();
  m_checking = false;
}

bool SubSystemUnlockController::ViewCanOpen(const std::string& viewName) const {
  const auto record = DecidingMission(viewName);
  return !record || IsDone(*record);
}

void SubSystemUnlockController::Check() {
  m_checking = true;
  CheckingShowView();
}

void SubSystemUnlockController::TellUntold() {
  if (IsDebug() || !PlayerManager::MyStanding() || UIViewManager::TopDialogPanel()) return;
  std::vector<Shared<MissionRecord>> untold;
  for (const auto& record : m_missionRecords)
    if (IsDone(*record) && !WasTold(*record) && std::ranges::find(m_reached, record) == m_reached.end())
      untold.push_back(record);
  // The records come in no order of their own after a restart, and a feature's news names the one that it leads to as
  // still to come: each is told in the order in which they were earned.
  std::ranges::stable_sort(untold, {}, [this](const auto& record) { return StepsBefore(*record, m_missionRecords); });
  m_reached.insert(m_reached.end(), untold.begin(), untold.end());
  TellNextReached();
}

void SubSystemUnlockController::MarkTold(const MissionRecord& record) {
  if (PlayerManager::MyStanding() && PlayerSettings::Add(PlayerSettings::Settings().ClickedNames, ToldName(record)))
    PlayerSettings::Save();
}

bool SubSystemUnlockController::CanOpen(const std::string& viewName) {
  const auto record = DecidingMission(viewName);
  if (!record) return true;
  if (record->State() == MissionState::Unlocked) ShowProgress(record, false);
  if (record->State() == MissionState::Locked) HintUtility::ShowHint(Language::SubsystemIsUnlock());
  if (!IsDone(*record)) return false;
  if (PlayerSettings::Add(PlayerSettings::Settings().ClickedNames, record->DefineName())) PlayerSettings::Save();
  return true;
}

Shared<MissionRecord> SubSystemUnlockController::DecidingMission(const std::string& viewName) const {
  if (IsDebug()) return nullptr;
  for (const auto& record : m_missionRecords)
    if (record->Define()->GoToViewAndParams.find(viewName) != std::string::npos) return record;
  return nullptr;
}

void SubSystemUnlockController::FollowPlayer() {
  const auto me = PlayerManager::MyStanding();
  if (!me) return;
  m_following.Clear();
  m_missionRecords.clear();
  m_currentMissionRecord = nullptr;
  m_reached.clear();
  for (const auto& record : me->MissionRecords.Values())
    if (IsUnlockMission(*record)) Watch(record);

  m_following.Add(me->MissionRecords.OnAdd, this, [this](const std::string&, const Shared<MissionRecord>& record) {
    if (!IsUnlockMission(*record)) return;
    Watch(record);
    if (record->Progress() >= 1 && m_checking) OnProgress(record);
  });
  m_following.Add(me->MissionRecords.OnRemove, this, [this](const std::string&, const Shared<MissionRecord>& record) {
    std::erase(m_missionRecords, record);
  });
}

void SubSystemUnlockController::Watch(const Shared<MissionRecord>& record) {
  m_missionRecords.push_back(record);
  static const MemberName<MissionRecord> progress = &MissionRecord::Progress;
  m_following.Add(record->PropertyChanged, this, [this](ObservableRecord& changed, std::string_view name) {
    const auto listed = std::ranges::find_if(m_missionRecords, [&](const auto& each) { return &*each == &changed; });
    if (name == progress && listed != m_missionRecords.end()) OnProgress(*listed);
  });
}

// A goal reached is kept apart from the bar of the first mission that moved, as several races in a room may reach
// several goals before the player is back in the lobby, and each is told.
void SubSystemUnlockController::OnProgress(const Shared<MissionRecord>& record) {
  if (IsReached(*record)) {
    if (std::ranges::find(m_reached, record) == m_reached.end()) m_reached.push_back(record);
  } else if (!m_currentMissionRecord) {
    m_currentMissionRecord = record;
  }
  CheckingShowView();
}

// The news waits for the lobby: in a room, the others wait for the player's Ready. A goal reached is told once, as
// reached: by the feature's own news, without the bar that would lead up to it first; with goals reached, no bar.
void SubSystemUnlockController::CheckingShowView() {
  if (!m_checking || (!m_currentMissionRecord && m_reached.empty()) || UIViewManager::ViewIsShow(views::UIRoomView))
    return;
  m_checking = false;
  const auto record = std::exchange(m_currentMissionRecord, nullptr);
  if (!m_reached.empty())
    TellNextReached();
  else if (record->Progress() == 0)
    Logger::LogInfo("Progress Of MissionRecord {0} At Client Is Zero", record->Define()->Name);
  else if (IsReached(*record))
    ShowSubsystemUnlockHint(record);
  else
    ShowProgress(record, true);
}

// One goal's news at a time: the next opens as the last one closes.
void SubSystemUnlockController::TellNextReached() {
  if (m_reached.empty() || UIViewManager::ViewIsShow(views::UIRoomView)) return;
  const auto record = m_reached.front();
  m_reached.erase(m_reached.begin());
  ShowSubsystemUnlockHint(record);
}

// Covers its node with the steps that an unlock mission still needs, and hides it while that mission is locked.
class PveUnlockProgress : public Component {
  void OnStarted() override { m_Timer.NowAndEvery(m_TimerInterval, this, &PveUnlockProgress::Refresh); }

  void Refresh() {
    const auto me = PlayerManager::MyStanding();
    if (!me) return;
    const auto record = me->MissionRecords.Find(m_MissioName);
    const bool isGated = !SubSystemUnlockController::IsDebug();
    const bool isUnderWay = isGated && record && record->State() == MissionState::Unlocked;
    SetActive(!isGated || (record && record->State() != MissionState::Locked));
    _mask->SetActive(isUnderWay);
    if (isUnderWay) _text->SetText(Language::PVEUnlockProgressHint(record->Define()->MaxProgress - record->Progress()));
  }

  Ref<Label> _text;
  Ref<Node> _mask;
  std::string m_MissioName;
  int m_TimerInterval = 1000;
  Timer m_Timer;
};

COMPONENT(PveUnlockProgress, _text, _mask, m_MissioName, m_TimerInterval);

}  // namespace client
