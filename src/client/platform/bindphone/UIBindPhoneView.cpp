/*
 * Sends the phone number and code from the form to the server, and on success closes with a
 * message before showing the awards.
 */
#include "appcore/managers/social/PlayerController.h"
#include "appcore/resources/ResourceLoader.h"
#include "client/platform/login/UIBindPhoneBaseView.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/awards/AwardScreen.h"

namespace client {

// Adds a phone number to the player's profile, for an award.
class UIBindPhoneView : public UIBindPhoneBaseView {
  // The bundle goes last, together with the objects loaded from it, so nothing may still use them.
  void DoCloseComplete() override {
    UIBaseView::DoCloseComplete();
    ResourceLoader::Instance().UnloadBundleAndAllLoadedObjects("bindphone");
  }

  void OnClickBindPhone() {
    // The code is checked after the phone has passed, so one missing entry is handled at a time.
    if (!m_form->RequirePhone() || !m_form->RequireCode()) return;
    PlayerController& players = PlayerController::Instance();
    Request(players.OnBindPlayerMobile,
            players.BindPlayerMobile(DefaultNationCode, m_form->TrimmedPhone(), m_form->Code()),
            [this](const List<Shared<AwardDefine>>& awards) {
              Finish(Language::BindPhoneNumberSuccess);
              IAwardScreen::Installed().ShowAwards(awards, Language::GetAward());
            });
  }
};

COMPONENT(UIBindPhoneView, OnClickBindPhone);

}  // namespace client
