// A phone build whose sign-in and payment belong to a unified SDK in the Android layer; the server checks what the
// SDK hands over.
#include "appcore/account/AuthController.h"
#include "appcore/managers/economy/PayController.h"
#include "appcore/managers/social/PlayerController.h"
#include "client/platform/Platform.h"
#include "client/platform/android/AndroidNative.h"
#include "client/ui/Views.h"
#include "common/records/Describe.h"

namespace client {
namespace {

struct UnifyLoginParam {
  bool Success{};
  models::AccountType AccountType{};
  std::string Account;
  std::string RawRequest;  // the SDK's proof, which the server checks
};

struct NotifyPaySuccessParam {
  std::string RawRequest;  // the SDK's receipt
};

}  // namespace

JSON_RECORD(UnifyLoginParam, Success, AccountType, Account, RawRequest);
JSON_RECORD(NotifyPaySuccessParam, RawRequest);

namespace {

class UnifyPlatform : public Platform {
 public:
  using Platform::Platform;

  void Init() override {
    Platform::Init();
    AndroidNative::RegisterMessageHandler("NotifyLogin", [this](const Json& param) { OnNotifyLogin(param); });
    AndroidNative::RegisterMessageHandler("NotifyPaySuccess", [this](const Json& param) { OnPaid(param); });
    AndroidNative::RegisterMessageHandler("NotifyPayFail", [this](const Json&) {
      Waiting::HideLoading();
      NotifyPayFail();
    });
    AndroidNative::RegisterMessageHandler("NotifyPayCancel", [this](const Json&) {
      Waiting::HideLoading();
      NotifyPayCancel();
    });
    m_entered.Add(PlayerController::Instance().OnEnterGame, this, [this](int32_t errorCode) {
      if (errorCode == EC::Success) ConfirmHeldReceipts();
    });
    // What waits on a confirmation is its answer; the goods follow by themselves.
    m_entered.Add(PayController::Instance().OnConfirmPayOrder, this, [] { Waiting::HideLoading(); });
  }

  void Uninit() override {
    for (const char* id : {"NotifyLogin", "NotifyPaySuccess", "NotifyPayFail", "NotifyPayCancel"})
      AndroidNative::UnregisterMessageHandler(id);
    m_entered.Clear();
    Platform::Uninit();
  }

  // The SDK knows its own accounts.
  int32_t Login(models::AccountType type, const std::string&, const std::string&) override {
    AndroidNative::Call("login", {static_cast<int32_t>(type)});
    return EC::Success;
  }

  int32_t AuthenticateRealName(const std::string&, const std::string&) override { return EC::InvalidOperation; }

  int32_t AddPayOrder(const std::string& defineName) override {
    const auto goods = DefineManager::Instance().GetDefine<GoodsDefine>(defineName);
    if (!goods) return EC::InvalidArg;
    const std::string rawRequest = AndroidNative::CallForText(
        "addPayOrder", {goods->PayId, goods->IsSubscription, defineName, goods->DisplayName, goods->Price});
    return PayController::Instance().AddPayOrder(defineName, rawRequest, PayChannel::Undefined);
  }

  int32_t BindThird(models::AccountType) override { return EC::InvalidOperation; }
  int32_t UnbindThird(models::AccountType) override { return EC::InvalidOperation; }

 private:
  void DoAddPayOrder(int32_t errorCode, const std::string& defineName, const std::string& rawResult,
                     PayChannel payChannel) override {
    PayForGoods(errorCode, defineName, rawResult, payChannel, [&](const GoodsDefine& goods) {
      AndroidNative::Call("pay",
                          {goods.PayId, goods.IsSubscription, defineName, goods.DisplayName, goods.Price, rawResult});
    });
  }

  void OnNotifyLogin(const Json& param) {
    const auto answer = FromJson<UnifyLoginParam>(param);
    const int32_t code =
        answer.Success ? AuthController::Instance().Login(answer.AccountType, answer.Account, "",
                                                          CheckIsThirdGuest(answer.AccountType), answer.RawRequest)
                       : EC::LoginFail;
    if (code != EC::Success) OnLogin(*this, code);
  }

  // The player has paid, whatever becomes of the receipt here: one that cannot be sent now waits for the next entry
  // into the game, so that the goods still come.
  void OnPaid(const Json& param) {
    Waiting::HideLoading();
    const std::string receipt = FromJson<NotifyPaySuccessParam>(param).RawRequest;
    ConfirmOrHoldReceipt(receipt);
    NotifyPaySuccess();
  }

  Subscriptions m_entered;  // and the confirmations' answers
};

PLATFORM(UnifyPlatform);

}  // namespace
}  // namespace client
