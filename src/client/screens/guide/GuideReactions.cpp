// The tutorial reaches every screen: its steps show over whatever is open, and its end lets the lobby's pop-ups come.
#include "appcore/account/PlayerManager.h"
#include "appcore/managers/progression/GuideManager.h"
#include "appcore/managers/progression/MissionManager.h"
#include "appcore/platform/PlatformManager.h"
#include "client/screens/guide/GuideEvents.h"
#include "client/screens/guide/UIGuideView.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Reactions.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/settings/PlayerSettings.h"
#include "models/account/PlayerStanding.h"
#include "views/Guide.h"
#include "views/Lobby.h"

namespace client {
namespace {

// The guide's stored state is the player's settings; its steps show in the guide view.
class GuideHost : public IGuideHost {
  static bool SignedIn() { return static_cast<bool>(PlayerManager::MyStanding()); }

 public:
  // Without a player there is nothing stored, and nothing to store.
  bool IsStored(const std::string& guide) const override {
    return SignedIn() && PlayerSettings::Contains(PlayerSettings::Settings().GuideComplete, guide);
  }
  bool AddStored(const std::string& guide) override {
    return SignedIn() && PlayerSettings::Add(PlayerSettings::Settings().GuideComplete, guide);
  }
  std::string StoredCurrentGuide() const override {
    return SignedIn() ? std::string(PlayerSettings::Settings().CurrentGuideName) : std::string();
  }
  void SetStoredCurrentGuide(const std::string& guide) override {
    if (SignedIn()) PlayerSettings::Settings().CurrentGuideName = guide;
  }
  bool IsOldHand() const override { return SignedIn() && PlayerSettings::Settings().IsOldHand; }
  void Save() override {
    if (SignedIn()) PlayerSettings::Save();
  }

  void ShowStep(const Shared<GuideStepItem>& item) override {
    if (const auto view = UIViewManager::ShowView<UIGuideView>(views::UIGuideView)) view->DoStep(item);
  }
  void CloseGuideView() override { UIViewManager::HidView(views::UIGuideView); }
  void OpenView(const std::string& view) override {
    if (const auto name = ViewName::Find(view)) UIViewManager::ShowView(*name);
  }
  void CloseView(const std::string& view) override {
    if (const auto name = ViewName::Find(view)) UIViewManager::HidView(*name);
  }
  void ReportFinished() override {
    PlatformManager::CurrentPlatform().ReportOperation(PlatformReportOperationReason::FinishGuide);
  }
};

[[maybe_unused]] const bool installed = GuideManager::InstallHost(New<GuideHost>());

class GuideReactions : public Reactions<GuideReactions> {
 public:
  void Start() {
    GuideManager& guides = GuideManager::Instance();
    Follow(guides.OnGuideComplete, &GuideReactions::OnGuideComplete);
    Follow(PlayerManager::Instance().OnMyPlayerChanged, &GuideReactions::FollowMissions);
    FollowMissions();
  }

  void Stop() {
    m_missions.Clear();
    Reactions::Stop();
  }

 private:
  // A guide's mission counts the player's way through it, which only the client sees.
  static void OnGuideComplete(const std::string& name) {
    const Shared<Guide> guide = GuideModel::Instance().GetGuide(name);
    const Shared<PlayerStanding>& player = PlayerManager::MyStanding();
    if (!guide || guide->MissionName.empty() || !player) return;
    const auto record = player->MissionRecords.Find(guide->MissionName);
    if (record && record->State() == MissionState::Unlocked)
      ToastUnlessSuccess(MissionManager::Instance().ReportAddProgress(guide->MissionName));
  }

  void FollowMissions() {
    m_missions.Clear();
    m_popUpsShown = false;
    if (const Shared<PlayerStanding>& player = PlayerManager::MyStanding())
      m_missions.Add(player->MissionRecords.OnItemChanged, this, &GuideReactions::OnMissionChanged);
  }

  // The pop-ups of the lobby waited for the tutorial: they come once, though the finished mission's record may change
  // again.
  void OnMissionChanged(MissionRecord& record) {
    if (record.DefineName() != GuideManager::GuideMission || record.State() != MissionState::Finished) return;
    if (m_popUpsShown || !UIViewManager::ViewIsShow(views::UILobbyView)) return;
    m_popUpsShown = true;
    GuideEvents::OnLobbyPopUpsDue();
  }

  Subscriptions m_missions;
  bool m_popUpsShown = false;
};

REACTIONS(GuideReactions);

}  // namespace
}  // namespace client
