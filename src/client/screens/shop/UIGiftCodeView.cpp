/*
 * Sends a typed gift code, trimmed, for redeeming and shows the awards that the answer brings.
 */
#include "appcore/managers/economy/CDkeyManager.h"
#include "client/screens/award/UIAwardView.h"
#include "client/screens/shop/ShopTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "common/core/Strings.h"

namespace client {

class UIGiftCodeView : public UIBaseView {
  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    m_Code->SetText("");
  }

  void OnClickUse() {
    const std::string code = m_Code->Text();
    if (code.empty()) return HintUtility::ShowHint(Language::GiftCodeCanNotBeNull());
    CDkeyManager& codes = CDkeyManager::Instance();
    Request(codes.OnUseCDkey, codes.UseCDkey(std::string(Trim(code))), [this](const List<String>& awardNames) {
      // Emptied in the success callback, not when the code is sent, so a refused code stays in the
      // field for the player to correct.
      m_Code->SetText("");
      UIAwardView::ShowAwardView(std::vector<std::string>(awardNames.begin(), awardNames.end()), Language::GetAward());
    });
  }

  Ref<TextField> m_Code;
};

COMPONENT(UIGiftCodeView, m_Code, OnClickUse);

}  // namespace client
