// The iOS build: the game's own accounts, or Tavix and Pellor accounts through the iOS layer, and the store's
// purchases, whose receipts the server checks.
#include "appcore/account/AuthController.h"
#include "appcore/managers/economy/PayController.h"
#include "appcore/managers/social/PlayerController.h"
#include "client/platform/ITouTiao.h"
#include "client/platform/Platform.h"
#include "client/platform/PlatformTexts.h"
#include "client/platform/ios/IOSNative.h"
#include "client/ui/Views.h"
#include "client/ui/views/LobbyScene.h"

namespace client {
namespace {

class ApplePlatform : public Platform, public ITouTiao {
 public:
  // A channel that has not answered a sign-in by then no longer blocks the screen; its answer still counts.
  static constexpr int64_t LoginTimeout = 3000;

  using Platform::Platform;

  // A channel's account is known by the server's name for it, which is nothing to show.
  std::string AccountName() const override {
    return AccountType() == models::AccountType::Default ? Platform::AccountName() : "";
  }

  void Init() override {
    Platform::Init();
    IOSNative& native = IOSNative::Instance();
    m_hooks.Add(native.OnPaySuccess, this, &ApplePlatform::OnPaid);
    m_hooks.Add(native.OnPayFail, this, &ApplePlatform::OnPayFailed);
    m_hooks.Add(native.OnLogin, this, &ApplePlatform::OnNativeLogin);
    AuthController& auth = AuthController::Instance();
    m_hooks.Add(auth.OnBindThird, this, [this](int32_t errorCode) { OnBindThird(*this, errorCode); });
    m_hooks.Add(auth.OnHandleLoginRawResult, this, &ApplePlatform::KeepChannelAccount);
    m_hooks.Add(auth.OnHandleBindThirdRawResult, this, &ApplePlatform::KeepChannelAccount);
    m_hooks.Add(PlayerController::Instance().OnEnterGame, this, [this](int32_t errorCode) {
      if (errorCode == EC::Success) ConfirmHeldReceipts();
    });
    // What waits on a confirmation is its answer; the goods follow by themselves.
    m_hooks.Add(PayController::Instance().OnConfirmPayOrder, this, [] { Waiting::HideLoading(); });
  }

  void Uninit() override {
    m_hooks.Clear();
    m_loginSource.Clear();
    Platform::Uninit();
  }

  int32_t Login(models::AccountType type, const std::string& account, const std::string& password) override {
    return LoginOnPhone(type, account, password, {&IOSNative::IsPellorInstalled, &IOSNative::IsTavixInstalled},
                        [this](models::AccountType app) { return AskChannel(app, false); });
  }

  void Logout() override {
    IOSNative::Logout(AccountType());
    Platform::Logout();
  }

  int32_t AddPayOrder(const std::string& defineName) override {
    return PayController::Instance().AddPayOrder(defineName, "", PayChannel::Undefined);
  }

  int32_t BindThird(models::AccountType type) override { return AskChannel(type, true); }
  int32_t UnbindThird(models::AccountType) override { return EC::InvalidOperation; }

  void ReportEventRegister(const std::string& method, bool isSuccess) override {
    IOSNative::TouTiaoReportEventRegister(method, isSuccess);
  }

  void ReportEventLogin(const std::string& method, bool isSuccess) override {
    IOSNative::TouTiaoReportEventLogin(method, isSuccess);
  }

  void ReportEventPurchase(const std::string& contentType, const std::string& contentName, const std::string& contentId,
                           int32_t contentNumber, const std::string& paymentChannel, const std::string& currency,
                           bool isSuccess, int32_t currencyAmount) override {
    IOSNative::TouTiaoReportEventPurchase(contentType, contentName, contentId, contentNumber, paymentChannel, currency,
                                          isSuccess, currencyAmount);
  }

 private:
  void DoAddPayOrder(int32_t errorCode, const std::string& defineName, const std::string& rawResult,
                     PayChannel payChannel) override {
    PayForGoods(errorCode, defineName, rawResult, payChannel,
                [](const GoodsDefine& goods) { IOSNative::Pay(goods.PayId); });
  }

  int32_t AskChannel(models::AccountType type, bool bind) {
    IOSNative::Login(type, bind);
    m_loginSource.Clear();
    MessageLooper::Instance().DelayPost(LoginTimeout, &m_loginSource, [] { Waiting::HideLoading(); });
    return EC::Success;
  }

  void OnNativeLogin(IOSNative&, bool bind, bool success, models::AccountType type, const std::string& account,
                     const std::string& rawRequest) {
    m_loginSource.Clear();
    Waiting::HideLoading();
    AuthController& auth = AuthController::Instance();
    if (bind) {
      const int32_t code = success ? auth.BindThird(type, account, rawRequest) : EC::BindThirdFail;
      if (code == EC::Success) return Waiting::ShowWhileLoading();
      return OnBindThird(*this, code);
    }
    const int32_t code = success ? auth.Login(type, account, "", CheckIsThirdGuest(type), rawRequest) : EC::LoginFail;
    if (code == EC::Success) return Waiting::ShowWhileLoading();
    OnLogin(*this, code);
  }

  // The player has paid, whatever becomes of the receipt here: one that comes before the lobby has started, or that
  // cannot be sent now, waits for the next entry into the game, so that the goods still come.
  void OnPaid(IOSNative&, const std::string& receipt) {
    if (LobbyScene::IsInited) {
      Waiting::HideLoading();
      ConfirmOrHoldReceipt(receipt);
    } else {
      HoldReceipt(receipt);
    }
    NotifyPaySuccess();
  }

  void OnPayFailed(IOSNative&) {
    if (LobbyScene::IsInited) {
      Waiting::HideLoading();
      HintUtility::ShowHint(Language::PayFailed());
    }
    NotifyPayFail();
  }

  // So that the account that is stored and signed in with again is the server's name for the channel's account.
  void KeepChannelAccount(const std::string& rawResult) {
    if (AccountType() != models::AccountType::Default) AuthController::Instance().Account = rawResult;
  }

  Subscriptions m_hooks;
  Subscriptions m_loginSource;
};

PLATFORM(ApplePlatform);

}  // namespace
}  // namespace client
