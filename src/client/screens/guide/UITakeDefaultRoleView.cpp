#include "appcore/account/PlayerController.h"
#include "appcore/account/PlayerManager.h"
#include "appcore/live/LogReporter.h"
#include "appcore/managers/progression/GuideManager.h"
#include "appcore/platform/PlatformManager.h"
#include "client/ui/Views.h"
#include "models/account/NameLibrary.h"
#include "models/player/Player.h"
#include "views/Guide.h"
#include "views/Lobby.h"

namespace client {

// The last step of a new player's start: a name, a sex, and the default role; then the lobby.
class UITakeDefaultRoleView : public UIBaseView {
  // Filled as it opens, so that a tap during its opening already sends the player's name.
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    const Player& player = *PlayerManager::MyPlayer();
    _maleBtn->SetIsOnWithoutNotify(player.Sex() == Sex::Male);
    _femaleBtn->SetIsOnWithoutNotify(player.Sex() == Sex::Female);
    _nickNameInput->SetText(player.NickName());
  }

  void DoOpenComplete() override {
    UIBaseView::DoOpenComplete();
    GuideManager::Instance().ShowGuide(std::string(GuideModel::DefaultDisguise1));
    HintUtility::ShowHintAtErrorCode(
        PlayerController::Instance().ReportOperation(OperationLogReason::OpenTakeDefaultRoleUI));
    PlatformManager::CurrentPlatform().ReportOperation(PlatformReportOperationReason::CreateRoleUI);
  }

  void OnClickRandomNickname() { _nickNameInput->SetText(NameLibrary::Instance().RandName()); }

  void OnSexMaleChange(bool on) {
    if (on) ModifySex(Sex::Male);
  }
  void OnSexFemaleChange(bool on) {
    if (on) ModifySex(Sex::Female);
  }
  // From the layout: non-zero is male.
  void OnFashionChange(int32_t value) { (value != 0 ? _maleBtn : _femaleBtn)->SetIsOn(true); }

  void ModifySex(Sex sex) {
    if (PlayerManager::MyPlayer()->Sex() == sex) return;
    PlayerController& players = PlayerController::Instance();
    Request(players.OnModifySex, players.ModifySex(sex), [] {});
  }

  // The name first; the role only once the name is accepted. Pressing again after a refusal tries again.
  void OnClickTakeRole() {
    PlayerController& players = PlayerController::Instance();
    Request(players.OnModifyNickName, players.ModifyNickName(_nickNameInput->Text()), [this] {
      PlayerController& controller = PlayerController::Instance();
      Request(controller.OnTakeDefaultRole, controller.TakeDefaultRole(), [this] {
        Close();
        UIViewManager::ShowView(views::UILobbyView);
      });
    });
    PlatformManager::CurrentPlatform().ReportOperation(PlatformReportOperationReason::ClickCreateRole);
    const int32_t code = players.ReportOperation(OperationLogReason::ClickCreateRole);
    LogReporter::ReportBehavior("ClickCreateRole");
    HintUtility::ShowHintAtErrorCode(code);
  }

  Ref<TextField> _nickNameInput;
  Ref<Toggle> _maleBtn;
  Ref<Toggle> _femaleBtn;
};

COMPONENT(UITakeDefaultRoleView, _nickNameInput, _maleBtn, _femaleBtn, OnClickRandomNickname, OnSexMaleChange,
          OnSexFemaleChange, OnFashionChange, OnClickTakeRole);

}  // namespace client
