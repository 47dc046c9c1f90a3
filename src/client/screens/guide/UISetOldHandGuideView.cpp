#include "appcore/fight/FightManager.h"
#include "appcore/live/LogReporter.h"
#include "appcore/managers/social/PlayerController.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/settings/PlayerSettings.h"
#include "client/ui/views/UIEffectSceneView.h"
#include "models/data/Guide.h"
#include "views/Guide.h"

namespace client {

// A new player's first question: a newcomer plays the guide fight, an old hand goes straight to taking a role.
class UISetOldHandGuideView : public UIBaseView {
  void DoOpenComplete() override {
    UIBaseView::DoOpenComplete();
    HintUtility::ShowHintAtErrorCode(
        PlayerController::Instance().ReportOperation(OperationLogReason::ShowViewNeedGuideView));
  }

  // Stored before anything is reported, so that a report that fails loses nothing.
  static void SetChoice(bool isOldHand) {
    PlayerSettings::Setting& settings = PlayerSettings::Settings();
    settings.HasSetOldHandOrFresh = true;
    settings.IsOldHand = isOldHand;
    PlayerSettings::Save();
  }

  static void Report(OperationLogReason reason, const std::string& behaviour) {
    const int32_t code = PlayerController::Instance().ReportOperation(reason);
    LogReporter::ReportBehavior(behaviour);
    HintUtility::ShowHintAtErrorCode(code);
  }

  void OnClickFresh() {
    SetChoice(false);
    Report(OperationLogReason::ChooseNeedGuide, "ChooseNeedGuide");
    FightManager& fights = FightManager::Instance();
    client::Request(WhicheverScreen(), fights.OnStartGuideFight,
                    fights.StartGuideFight(std::string(GuideModel::GuideFightMap)), [] {});
    Close();
    UIEffectSceneView::Hide();
  }

  void OnClickOldHand() {
    SetChoice(true);
    Report(OperationLogReason::ChooseNoNeedGuide, "ChooseNoNeedGuide");
    Close();
    UIViewManager::ShowView(views::UITakeDefaultRoleView);
    UIEffectSceneView::Hide();
  }
};

COMPONENT(UISetOldHandGuideView, OnClickFresh, OnClickOldHand);

}  // namespace client
