#include "appcore/account/PlayerManager.h"
#include "appcore/fight/FightManager.h"
#include "appcore/managers/progression/GuideManager.h"
#include "appcore/managers/progression/MissionManager.h"
#include "appcore/managers/social/PlayerController.h"
#include "appcore/platform/PlatformManager.h"
#include "client/fight/fight/FightTexts.h"
#include "client/fight/fight/hud/Countdowns.h"
#include "client/fight/fight/views/BasePvpFightView.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/sound/GameMusic.h"
#include "models/account/PlayerCard.h"
#include "models/fight/FightStateId.h"
#include "views/Guide.h"
#include "views/Lobby.h"

namespace client {

// A newcomer's first race, with the tutorial over it: the fight's guides come as it begins, at the first link and at
// its end, the quit button only explains, and the end says who won and leads to the choice of a role. The server holds
// the race while the guide speaks and announces state 3 again when it lets it go, so the clock shows its whole time,
// standing, until then.
class UIGuideFightView : public BasePvpFightView {
  void DoOpenStart() override {
    BasePvpFightView::DoOpenStart();
    WhileOpen(FightManager::Instance().OnNotifyGuideFightSettle, this, &UIGuideFightView::OnNotifyGuideFightSettle);
    WhileOpen(GuideManager::Instance().OnGuideComplete, this, &UIGuideFightView::OnGuideComplete);
    HintUtility::ShowHintAtErrorCode(PlayerController::Instance().ReportOperation(OperationLogReason::StartGuide));
    PlatformManager::CurrentPlatform().ReportOperation(PlatformReportOperationReason::StartGuide);
  }

  void DoOnEnterFight(IFightController& controller) override {
    WhileFighting(controller.OnNotifyConnectLineCell, this,
                  [this](int32_t, int32_t operatorId, const LinkChecker::Corners&, const Shared<LineCell>&,
                         const Shared<LineCell>&) { OnLink(operatorId); });
  }

  void DoAfterStateChanged(IFightController& controller, int32_t oldStateId, int32_t newStateId) override {
    using namespace PVPFightStateId;
    if (newStateId != RelaxedBattlingState || oldStateId == RelaxedBattlingState) return;
    if (oldStateId == ReadyBattleState) HoldClock(controller);
    Show(GuideModel::GuideFight0);
  }

  void HoldClock(IFightController& controller) {
    const auto clock = GetComponentInChildren<EndCountdown>(true);
    if (!clock) return;
    clock->Stop();
    clock->ShowSeconds((controller.RemainingTime() + controller.SeriousBattleStateDuration() + 500) / 1000);
  }

  // Nothing here leads away from the race: not the quit button, nor a long press on a skill.
  void DoOnClickQuiteFight() override { HintUtility::ShowHint(Language::QuitGuideFightHint()); }
  bool AnswersLongPress() const override { return false; }
  void DoBeforeNotifyQuitFight(bool, bool) override {}

  void DoCloseStart() override {
    GameMusic::Play(GameMusic::Lobby);
    BasePvpFightView::DoCloseStart();
  }

  // The guide itself tells a newcomer how to make his first link; only then is he reminded of the props.
  bool WatchesForStuckPlayerFromTheStart() const override { return false; }

  void OnLink(int32_t operatorId) {
    if (!Controller() || operatorId != Controller()->MyContext()->UserId()) return;
    Show(GuideModel::GuideFight1);
    WatchForStuckPlayer();
  }

  void OnNotifyGuideFightSettle(const NotifyGuideFightSettleMsg& settle) {
    if (!Controller() || !Controller()->FightDataIsInited()) return;
    const bool won = settle.WinnerUnion == Controller()->MyContext()->Union();
    // A skipped race is won by the newcomer, with nothing to tell.
    if (won && GuideManager::Instance().GuideIsComplete(std::string(GuideModel::DefaultDisguise0))) return Leave();
    HintUtility::ShowHint(won ? Language::GuideFightWon() : Language::GuideFightLost());
    Show(won ? GuideModel::DefaultDisguise0 : GuideModel::GuideFightOvertime);
  }

  void OnGuideComplete(const std::string& name) {
    if (name == GuideModel::GuideFightOvertime) Show(GuideModel::DefaultDisguise0);
    if (name == GuideModel::DefaultDisguise0) Leave();
  }

  // A guide that does not start (switched off, done in an earlier fight, or without its steps) counts as over at once,
  // so that the fight can always be left.
  void Show(std::string_view guide) {
    const std::string name(guide);
    GuideManager& guides = GuideManager::Instance();
    guides.ShowGuide(name);
    if (guides.CurrentGuideName() != name &&
        (name == GuideModel::GuideFightOvertime || name == GuideModel::DefaultDisguise0))
      OnGuideComplete(name);
  }

  void Leave() {
    if (!IsShown()) return;
    Close();
    const Shared<PlayerCard>& player = PlayerManager::MyCard();
    UIViewManager::ShowView(player && player->Fashion().empty() ? views::UITakeDefaultRoleView : views::UILobbyView);
    ToastUnlessSuccess(MissionManager::Instance().ReportAddProgress(std::string(GuideModel::GuideFightMission)));
  }
};

COMPONENT(UIGuideFightView);

}  // namespace client
