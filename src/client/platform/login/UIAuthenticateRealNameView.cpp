/*
 * Sends the typed name and identity number through the platform and waits for the verdict on
 * `AuthController`'s event. The view stays open until the server accepts or the player closes it.
 */
#include "appcore/account/AuthController.h"
#include "appcore/platform/PlatformManager.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"

namespace client {

// Asks for the player's real name and identity number, which only the server judges. Refusing signs out.
class UIAuthenticateRealNameView : public UIBaseView {
  // Empties both fields, so personal data typed earlier is not shown at the next opening.
  void DoResetOpening() override {
    UIBaseView::DoResetOpening();
    _nameInputField->SetText("");
    _idCardInputField->SetText("");
  }

  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    WhileOpen(AuthController::Instance().OnAuthenticateRealName, this, &UIAuthenticateRealNameView::OnAnswer);
  }

  void OnClickComfirm() {
    const auto trimmed = [](const Ref<TextField>& field) { return std::string(Trim(field->Text())); };
    // Toasts only a failure to send; the server's verdict reaches `OnAnswer`.
    ToastUnlessSuccess(
        PlatformManager::CurrentPlatform().AuthenticateRealName(trimmed(_nameInputField), trimmed(_idCardInputField)));
  }

  void OnClickClose() override {
    Close();
    PlatformManager::CurrentPlatform().Logout();
  }

  void OnAnswer(int32_t errorCode, const std::string& message) {
    // Calls `Close` and not `OnClickClose`, which would sign the accepted player out.
    if (errorCode == EC::Success) return Close();
    // Without a message the code alone picks the hint; otherwise the toast joins both, as in
    // "code: message".
    if (message.empty()) return HintUtility::ShowHintAtErrorCode(errorCode);
    HintUtility::ShowHint(Format("{0}: {1}", EC::ToString(errorCode), message));
  }

  Ref<TextField> _nameInputField;
  Ref<TextField> _idCardInputField;
};

COMPONENT(UIAuthenticateRealNameView, _nameInputField, _idCardInputField, OnClickComfirm);

}  // namespace client
