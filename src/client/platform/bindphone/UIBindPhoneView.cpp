#include "appcore/account/PlayerController.h"
#include "appcore/resources/ResourceLoader.h"
#include "client/platform/login/UIBindPhoneBaseView.h"
#include "client/screens/award/UIAwardView.h"

namespace client {

// Adds a phone number to the player's profile, for an award.
class UIBindPhoneView : public UIBindPhoneBaseView {
  void DoOpenStart() override {
    UIBindPhoneBaseView::DoOpenStart();
    WhileOpen(PlayerController::Instance().OnBindPlayerMobile, this, &UIBindPhoneView::OnBindPlayerMobile);
  }

  void DoCloseComplete() override {
    UIBaseView::DoCloseComplete();
    ResourceLoader::Instance().UnloadBundleAndAllLoadedObjects("bindphone");
  }

  void OnClickBindPhone() {
    if (!m_form->RequirePhone() || !m_form->RequireCode()) return;
    WaitForAnswer(
        PlayerController::Instance().BindPlayerMobile(DefaultNationCode, m_form->TrimmedPhone(), m_form->Code()));
  }

  void OnBindPlayerMobile(int32_t errorCode, const List<Shared<AwardDefine>>& awards) {
    if (Finish(errorCode, Language::BindPhoneNumberSuccess)) UIAwardView::ShowAwardView(awards, Language::GetAward());
  }
};

COMPONENT(UIBindPhoneView, OnClickBindPhone);

}  // namespace client
