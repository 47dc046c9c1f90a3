#include "appcore/account/PlayerManager.h"
#include "appcore/managers/social/PlayerController.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "common/core/Strings.h"
#include "models/account/InviteCode.h"
#include "models/account/PlayerCard.h"

namespace client {

// Where a new player names the one who invited them, by that player's invite code. Once an inviter is bound, it
// thanks them and shows the code that they used, which is what the player knows of the inviter.
class UIShareUseCodeView : public UIBaseView {
 public:
 private:
  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    m_edtCode->SetText("");
  }

  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    RefreshUI();
  }

  void RefreshUI() {
    const int32_t inviterId = PlayerManager::MyCard() ? PlayerManager::MyCard()->InviterId() : 0;
    m_pnlUseCode->SetActive(inviterId == 0);
    m_pnlUsed->SetActive(inviterId > 0);
    if (inviterId > 0) m_labBindCode->SetText(models::InviteCode::Encode(inviterId));
  }

  void OnClickBind() {
    PlayerController& players = PlayerController::Instance();
    Request(players.OnBindInviter, players.BindInviter(std::string(Trim(m_edtCode->Text()))), [this] { RefreshUI(); });
  }

  Ref<Node> m_pnlUseCode;
  Ref<Node> m_pnlUsed;
  Ref<Label> m_labBindCode;
  Ref<TextField> m_edtCode;
};

COMPONENT(UIShareUseCodeView, m_pnlUseCode, m_pnlUsed, m_labBindCode, m_edtCode, OnClickBind);

}  // namespace client
