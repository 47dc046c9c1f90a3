#include "appcore/account/PlayerManager.h"
#include "appcore/live/LogReporter.h"
#include "appcore/managers/progression/GuideManager.h"
#include "appcore/managers/social/PlayerController.h"
#include "appcore/platform/PlatformManager.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "common/config/DefineManager.h"
#include "models/account/NameLibrary.h"
#include "models/account/PlayerCard.h"
#include "models/cosmetics/Disguise.h"
#include "models/general/Misc.h"
#include "views/Guide.h"
#include "views/Lobby.h"

namespace client {

namespace {

// The role that the server gives a player of that sex.
Shared<DisguiseDefine> DefaultRoleOf(Sex sex) {
  const std::string* name = Misc::Get()->DefaultRoles.Find(sex);
  return name ? DefineManager::Instance().GetDefine<DisguiseDefine>(*name) : nullptr;
}

}  // namespace

// The last step of a new player's start: a name, a sex, and the default role; then the lobby. Each sex's tab shows the
// role that it comes with, from the same table that the server gives it by.
class UITakeDefaultRoleView : public UIBaseView {
  // Filled as it opens, so that a tap during its opening already sends the player's name.
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    const PlayerCard& player = *PlayerManager::MyCard();
    _maleBtn->SetIsOnWithoutNotify(player.Sex() == Sex::Male);
    _femaleBtn->SetIsOnWithoutNotify(player.Sex() == Sex::Female);
    _nickNameInput->SetText(player.NickName());
    for (const auto& [tab, sex] : {std::pair(_maleBtn, Sex::Male), std::pair(_femaleBtn, Sex::Female)}) {
      const auto role = DefaultRoleOf(sex);
      tab->SetText(role ? role->DisplayName : "");
    }
    ShowRole(player.Sex() == Sex::Female ? Sex::Female : Sex::Male);
  }

  void ShowRole(Sex sex) {
    const auto role = DefaultRoleOf(sex);
    _portrait->SetSprite(role ? SpriteAtlasHelper::GetSprite(role->SpriteAtlas, role->Image) : SpriteRef{});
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
    ShowRole(sex);
    if (PlayerManager::MyCard()->Sex() == sex) return;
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
  Ref<Image> _portrait;
};

COMPONENT(UITakeDefaultRoleView, _nickNameInput, _maleBtn, _femaleBtn, _portrait, OnClickRandomNickname,
          OnSexMaleChange, OnSexFemaleChange, OnFashionChange, OnClickTakeRole);

}  // namespace client
