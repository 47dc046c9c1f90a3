// A share counts for the mission that is its context, whichever screen asked for it. Share missions are listed on no
// page, so the award that the share button promised is taken and shown as soon as the share finishes the mission.
#include "appcore/account/PlayerManager.h"
#include "appcore/managers/progression/MissionManager.h"
#include "client/platform/device/Sharer.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Reactions.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/awards/AwardScreen.h"
#include "models/account/PlayerStanding.h"
#include "models/progression/Mission.h"

namespace client {

namespace {

void TakeShareAward(const std::string& missionName) {
  const auto& me = PlayerManager::MyStanding();
  const auto record = me ? me->MissionRecords.Find(missionName) : nullptr;
  if (!record || record->State() != MissionState::Finished) return;
  MissionManager& missions = MissionManager::Instance();
  Request(WhicheverScreen(), missions.OnTakeMissionAward,
          missions.TakeMissionAward(missionName, MissionManager::AllAwards),
          [](const Shared<MissionDefine>& mission, int32_t awardIndex) {
            if (mission) IAwardScreen::Installed().ShowMissionAward(*mission, awardIndex);
          });
}

}  // namespace

class ShareReactions : public Reactions<ShareReactions> {
 public:
  void Start() {
    Follow(Sharer::Instance().OnShare, [](bool success, const std::string& context) {
      if (!success || context.empty()) return;
      MissionManager& missions = MissionManager::Instance();
      Request(WhicheverScreen(), missions.OnReportAddMissionProgress, missions.ReportAddProgress(context),
              [](const std::string& missionName) { TakeShareAward(missionName); });
    });
  }
};

REACTIONS(ShareReactions);

}  // namespace client
