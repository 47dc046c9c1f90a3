/*
 * Reports progress for missions whose steps are seen on the client: an opened view, a bound
 * account, a rewarded ad or a world chat message. FollowPlayer runs at construction and at each
 * change of player; it drops everything tied to the previous player, creates a reporter for each
 * mission record and then follows records being added or removed. Reporters are kept by mission
 * name in m_reporters or m_chatReporters, and erasing the entry is how a mission stops being
 * followed.
 */
#include "client/platform/ReportAddMissionProgressController.h"

#include "appcore/account/AuthController.h"
#include "appcore/account/PlayerManager.h"
#include "appcore/managers/progression/MissionManager.h"
#include "appcore/platform/PlatformManager.h"
#include "client/platform/ads/AdHelper.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/views/UIViewManager.h"
#include "common/core/log/Logger.h"
#include "models/account/PlayerStanding.h"
#include "models/progression/Mission.h"

namespace client {
namespace {

void OpenSomeViewMission(Subscriptions& reporter, const Shared<MissionRecord>& record, const Action& report) {
  // Captures by value, because the listener outlives this call and needs its own hold on the
  // record and the action.
  UIViewManager::OnViewOpenEvent.Add(&reporter, [=](const std::string& viewName) {
    // The define's text carries parameters besides the view, so the name is searched for within
    // it, not compared with the whole.
    if (record->Define()->GoToViewAndParams.find(viewName) != std::string::npos) report();
  });
}

void BindAccountMission(Subscriptions& reporter, const Action& report) {
  IPlatform& platform = PlatformManager::CurrentPlatform();
  AuthController& auth = AuthController::Instance();
  const auto onBound = [report](int32_t errorCode) {
    if (errorCode == EC::Success) report();
  };
  // With a third-party login the binding is announced by the platform, otherwise by the auth
  // controller as a bound mobile number.
  platform.IsThirdLogin() ? platform.OnBindThird.Add(&reporter, onBound) : auth.OnBindMobile.Add(&reporter, onBound);
  // An account that is already bound may raise no further event, so its step is reported at once.
  if (!(platform.IsThirdLogin() ? platform.IsThirdGuest() : auth.IsGuest)) report();
}

void WatchAdMission(Subscriptions& reporter, const Action& report) {
  AdHelper::Completed.Add(&reporter, [report](AdEvent event) {
    // Other ad events, which do not grant the reward, leave the mission as it is.
    if (event == AdEvent::Reward) report();
  });
}

}  // namespace

ReportAddMissionProgressController::ReportAddMissionProgressController() {
  PlayerManager::Instance().OnMyPlayerChanged.Add(this, &ReportAddMissionProgressController::FollowPlayer);
  FollowPlayer();
}

void ReportAddMissionProgressController::FollowPlayer() {
  // Cleared before the check for a player, so that nothing of the old one stays subscribed when
  // there is no new one.
  m_player.Clear();
  m_reporters.clear();
  m_chatReporters.clear();
  const Shared<PlayerStanding>& player = PlayerManager::MyStanding();
  if (!player) return;
  // Every record gets one, whatever its state: a finished mission counts again once it is reset.
  for (const auto& [name, record] : player->MissionRecords) CreateReporter(name, record);
  m_player.Add(player->MissionRecords.OnAdd, this, &ReportAddMissionProgressController::CreateReporter);
  m_player.Add(player->MissionRecords.OnRemove, this, [this](const std::string& name, const Shared<MissionRecord>&) {
    m_reporters.erase(name);
    m_chatReporters.erase(name);
  });
}

void ReportAddMissionProgressController::CreateReporter(const std::string& name, const Shared<MissionRecord>& record) {
  // A record may come again under the same name. Without the erase its new listener would join the
  // old one, and one step would be reported twice.
  m_reporters.erase(name);
  m_chatReporters.erase(name);
  const auto define = record->Define();
  if (!define) return Logger::LogError("ReportAddMissionProgressController CreateReporter define is null ");
  // A step counts only while the mission is open; the reporter stays through the other states.
  const Action report = [define, record] {
    // The state is read when the step happens, not when the reporter is made, so a mission
    // unlocked later needs no new reporter.
    if (record->State() == MissionState::Unlocked)
      ToastUnlessSuccess(MissionManager::Instance().ReportAddProgress(define->Name));
  };
  switch (define->ClientAddProgressType) {
    case ClientAddProgressType::OpenView:
      // Indexing creates the empty entry, whose address then identifies the listener; it must not
      // move while other missions come and go.
      return OpenSomeViewMission(m_reporters[name], record, report);
    case ClientAddProgressType::BindAccount:
      return BindAccountMission(m_reporters[name], report);
    case ClientAddProgressType::WatchAd:
      return WatchAdMission(m_reporters[name], report);
    case ClientAddProgressType::SendWorldChatMsg:
      // The chat reporter gets the record alone and does not use the action built above.
      return m_chatReporters[name].Init(record);
    default:
      return;
  }
}

}  // namespace client
