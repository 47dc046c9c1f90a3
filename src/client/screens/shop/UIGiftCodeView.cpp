#include "appcore/managers/economy/CDkeyManager.h"
#include "client/screens/award/UIAwardView.h"
#include "client/ui/Views.h"
#include "common/core/Strings.h"

namespace client {

class UIGiftCodeView : public UIBaseView {
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    m_Code->SetText("");
    WhileOpen(CDkeyManager::Instance().OnUseCDkey, this, &UIGiftCodeView::OnUseCDkey);
  }

  void OnClickUse() {
    const std::string code = m_Code->Text();
    if (code.empty()) return HintUtility::ShowHint(Language::GiftCodeCanNotBeNull());
    WaitForAnswer(CDkeyManager::Instance().UseCDkey(std::string(Trim(code))));
  }

  void OnUseCDkey(int32_t errorCode, const List<String>& awardNames) {
    if (!Answered(errorCode)) return;
    m_Code->SetText("");
    UIAwardView::ShowAwardView(std::vector<std::string>(awardNames.begin(), awardNames.end()), Language::GetAward());
  }

  Ref<TextField> m_Code;
};

COMPONENT(UIGiftCodeView, m_Code, OnClickUse);

}  // namespace client
