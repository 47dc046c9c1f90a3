// The season's award preview greets a player who has just taken his first role, while the live switch asks for it.
#include "appcore/account/PlayerManager.h"
#include "appcore/live/SwitchHelper.h"
#include "appcore/managers/progression/GuideManager.h"
#include "appcore/managers/social/PlayerController.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Reactions.h"
#include "client/ui/views/UIEffectSceneView.h"
#include "client/ui/views/UIForcePopViewManager.h"
#include "common/async/MessageLooper.h"
#include "models/account/PlayerStanding.h"
#include "models/progression/Mission.h"
#include "views/Guide.h"
#include "views/Season.h"

namespace client {
namespace {

// Whichever way the role was taken, by itself or on the role's view. A newcomer whom the tutorial still leads around
// the lobby meets the preview once the tour is done, among the lobby's pop-ups, as it would cover what the tour points
// at.
class SeasonReactions : public Reactions<SeasonReactions> {
 public:
  void Start() {
    Follow(PlayerController::Instance().OnTakeDefaultRole, &SeasonReactions::OnTakeDefaultRole);
    Follow(PlayerManager::Instance().OnMyPlayerChanged, &SeasonReactions::FollowMissions);
    FollowMissions();
  }

  void Stop() {
    m_missions.Clear();
    m_afterTutorial = false;
    Reactions::Stop();
  }

 private:
  // Whatever the answer, as the lobby follows a refused role too.
  void OnTakeDefaultRole(PlayerController&, int32_t) {
    if (!SwitchHelper::SwitchIsOn(SwitchNames::ForceShowSeasonPreviewAward)) return;
    if (TutorialToCome()) {
      m_afterTutorial = true;
      return;
    }
    ShowPreview();
  }

  // The role's view leads on to the lobby's tour, whose mission lets the lobby's pop-ups come; the role taken by itself
  // leads to no tour. This runs before the view's own answer closes it.
  static bool TutorialToCome() {
    const Shared<PlayerStanding>& player = PlayerManager::MyStanding();
    const auto tour = player ? player->MissionRecords.Find(std::string(GuideManager::GuideMission)) : nullptr;
    return tour && tour->State() == MissionState::Unlocked && UIViewManager::ViewIsShow(views::UITakeDefaultRoleView);
  }

  void FollowMissions() {
    m_missions.Clear();
    m_afterTutorial = false;
    if (const Shared<PlayerStanding>& player = PlayerManager::MyStanding())
      m_missions.Add(player->MissionRecords.OnItemChanged, this, &SeasonReactions::OnMissionChanged);
  }

  void OnMissionChanged(MissionRecord& record) {
    if (!m_afterTutorial || record.DefineName() != GuideManager::GuideMission ||
        record.State() != MissionState::Finished)
      return;
    m_afterTutorial = false;
    // After the lobby's pop-ups, which the tour's end lets come now, and one at a time with them.
    MessageLooper::Instance().Post([] { UIForcePopViewManager::AddPopView(views::UISeasonAwardPreviewView); });
  }

  static void ShowPreview() {
    UIEffectSceneView::Show([] { UIViewManager::ShowView(views::UISeasonAwardPreviewView); }, 1);
  }

  Subscriptions m_missions;
  bool m_afterTutorial = false;
};

REACTIONS(SeasonReactions);

}  // namespace
}  // namespace client
