// The official phone build: the game's own accounts, or Tavix and Pellor accounts through the Android layer, and
// payment through the Pellor and AliPay apps.
#include <nlohmann/json.hpp>

#include "appcore/account/AuthController.h"
#include "appcore/account/ChannelLoginParam.h"
#include "appcore/managers/economy/PayController.h"
#include "client/platform/ITouTiao.h"
#include "client/platform/Platform.h"
#include "client/platform/PlatformTexts.h"
#include "client/platform/android/AndroidNative.h"
#include "client/platform/android/AndroidUtility.h"
#include "client/platform/pay/UIPayDialogView.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "common/records/Describe.h"

namespace client {
namespace {

struct OfficialEntry {
  List<PayChannel> PayChannels;
};

// The server's order data, as each payment app takes it.
struct PellorOrder {
  std::string appid, partnerid, prepayid, package, noncestr, timestamp, sign;
};

struct AliPayOrder {
  bool IsSandbox{};
  std::string OrderInfo;
};

}  // namespace

JSON_RECORD(OfficialEntry, PayChannels);
JSON_RECORD(PellorOrder, appid, partnerid, prepayid, package, noncestr, timestamp, sign);
JSON_RECORD(AliPayOrder, IsSandbox, OrderInfo);

namespace {

class OfficialPlatform : public Platform, public AndroidTouTiao {
 public:
  // A channel that has not answered a sign-in by then no longer blocks the screen; its answer still counts.
  static constexpr int64_t LoginTimeout = 3000;

  OfficialPlatform(int32_t id, const Json& entry)
      : Platform(id, entry), m_payChannels(FromJson<OfficialEntry>(entry).PayChannels) {}

  // A channel's account is known by the server's name for it, which is nothing to show.
  std::string AccountName() const override {
    return AccountType() == models::AccountType::Default ? Platform::AccountName() : "";
  }

  void Init() override {
    Platform::Init();
    AndroidNative::RegisterMessageHandler("NotifyLogin", [this](const Json& param) { OnNotifyLogin(param); });
    AndroidNative::RegisterMessageHandler("NotifyPaySuccess", [this](const Json&) {
      EndPayment(Language::PaySuccess);
      NotifyPaySuccess();
    });
    AndroidNative::RegisterMessageHandler("NotifyPayFail", [this](const Json&) {
      EndPayment(Language::PayFailed);
      NotifyPayFail();
    });
    AndroidNative::RegisterMessageHandler("NotifyPayCancel", [this](const Json&) {
      EndPayment(Language::PayCancel);
      NotifyPayCancel();
    });
    AuthController& auth = AuthController::Instance();
    m_authHooks.Add(auth.OnBindThird, this, [this](int32_t errorCode) { OnBindThird(*this, errorCode); });
    m_authHooks.Add(auth.OnHandleLoginRawResult, this, &OfficialPlatform::KeepChannelAccount);
    m_authHooks.Add(auth.OnHandleBindThirdRawResult, this, &OfficialPlatform::KeepChannelAccount);
  }

  void Uninit() override {
    for (const char* id : {"NotifyLogin", "NotifyPaySuccess", "NotifyPayFail", "NotifyPayCancel"})
      AndroidNative::UnregisterMessageHandler(id);
    m_authHooks.Clear();
    Platform::Uninit();
  }

  int32_t Login(models::AccountType type, const std::string& account, const std::string& password) override {
    return LoginOnPhone(type, account, password,
                        {&AndroidUtility::IsPellorInstalled, &AndroidUtility::IsTavixInstalled},
                        [this](models::AccountType app) { return AskChannel(app, false); });
  }

  void Logout() override {
    AndroidNative::Call("logout", {static_cast<int32_t>(AccountType())});
    Platform::Logout();
  }

  // The player picks the pay channel first. The caller waits for the order's answer, so the picker takes its
  // indicator away, and closing the picker ends that wait.
  int32_t AddPayOrder(const std::string& defineName) override {
    const auto goods = DefineManager::Instance().GetDefine<GoodsDefine>(defineName);
    if (!goods) return EC::InvalidArg;
    MessageLooper::Instance().Post(this, Waiting::HideLoading, "HidePayWaiting");
    UIPayDialogView::Confirm(goods, m_payChannels, [this, defineName](PayChannel channel) {
      if (channel == PayChannel::Undefined) {
        Waiting::HideLoading();
        return AbandonRequest(OnAddPayOrder);
      }
      if (channel != PayChannel::Pellor && channel != PayChannel::AliPay) return;
      const int32_t code = PayController::Instance().AddPayOrder(defineName, "", channel);
      if (code != EC::Success) OnAddPayOrder(*this, code, defineName, channel);
    });
    return EC::Success;
  }

  // Whether the app is there is the Android layer's to find out.
  int32_t BindThird(models::AccountType type) override { return AskChannel(type, true); }
  int32_t UnbindThird(models::AccountType) override { return EC::InvalidOperation; }

 private:
  void DoAddPayOrder(int32_t errorCode, const std::string& defineName, const std::string& rawResult,
                     PayChannel payChannel) override {
    Platform::DoAddPayOrder(errorCode, defineName, rawResult, payChannel);
    if (errorCode != EC::Success) return;
    if (payChannel == PayChannel::AliPay) {
      const auto order = ParseJson<AliPayOrder>(rawResult);
      AndroidNative::Call("payByAliPay", {order.IsSandbox, order.OrderInfo});
    } else if (payChannel == PayChannel::Pellor) {
      const auto order = ParseJson<PellorOrder>(rawResult);
      AndroidNative::Call("payByPellor", {order.appid, order.partnerid, order.prepayid, order.package, order.noncestr,
                                          order.timestamp, order.sign});
    }
  }

  int32_t AskChannel(models::AccountType type, bool bind) {
    AndroidNative::Call("login", {static_cast<int32_t>(type), bind});
    m_loginGuard.Clear();
    MessageLooper::Instance().DelayPost(LoginTimeout, &m_loginGuard, [] { Waiting::HideLoading(); });
    return EC::Success;
  }

  void OnNotifyLogin(const Json& param) {
    m_loginGuard.Clear();
    Waiting::HideLoading();
    const auto answer = FromJson<ChannelLoginParam>(param);
    AuthController& auth = AuthController::Instance();
    if (answer.Bind) {
      const int32_t code =
          answer.Success ? auth.BindThird(answer.AccountType, answer.Account, answer.RawRequest) : EC::BindThirdFail;
      if (code == EC::Success) return Waiting::ShowWhileLoading();
      return OnBindThird(*this, code);
    }
    const int32_t code = answer.Success ? auth.Login(answer.AccountType, answer.Account, "",
                                                     CheckIsThirdGuest(answer.AccountType), answer.RawRequest)
                                        : EC::LoginFail;
    if (code == EC::Success) return Waiting::ShowWhileLoading();
    OnLogin(*this, code);
  }

  // So that the account that is stored and signed in with again is the server's name for the channel's account.
  void KeepChannelAccount(const std::string& rawResult) {
    if (AccountType() != models::AccountType::Default) AuthController::Instance().Account = rawResult;
  }

  static void EndPayment(TextKey hint) {
    Waiting::HideLoading();
    HintUtility::ShowHint(hint());
  }

  std::vector<PayChannel> m_payChannels;
  Subscriptions m_authHooks;
  Subscriptions m_loginGuard;
};

PLATFORM(OfficialPlatform);

}  // namespace
}  // namespace client
