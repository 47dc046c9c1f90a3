/*
 * Links the controllers' answers to the platform's own events. Init subscribes to the controllers,
 * so that a login, order or confirmation answer passes through a handler here to the platform's
 * listeners, until Uninit drops the hooks. An accepted order starts the timer in m_payWatchdog; a
 * payment outcome or the arrival of the bought goods stops it, and otherwise it reports a
 * cancelled payment. Receipts whose confirmation was refused wait in m_heldReceipts until
 * ConfirmHeldReceipts tries them again.
 */
#include "client/platform/Platform.h"

#include "appcore/account/AuthController.h"
#include "appcore/live/LiveController.h"
#include "appcore/managers/economy/PayController.h"
#include "appcore/managers/economy/ShopManager.h"
#include "appcore/shell/AppUniqueId.h"
#include "client/platform/ads/AdObject.h"
#include "client/platform/android/AndroidNative.h"
#include "client/ui/dialogs/Waiting.h"
#include "common/config/DefineManager.h"
#include "common/records/Describe.h"
#include "engine/app/Application.h"
#include "models/account/IllegalWordManager.h"
#include "models/economy/Goods.h"

namespace client {

JSON_RECORD(PlatformEntry, TypeName, IsThirdLogin, EnabledThirdGuest, LoginView, BindableThirdAccountTypes);

Platform::Platform(int32_t id, const Json& entry) : m_id(id), m_entry(FromJson<PlatformEntry>(entry)) {}

models::AccountType Platform::AccountType() const { return AuthController::Instance().AccountType; }

std::string Platform::AccountName() const { return AuthController::Instance().Account; }

void Platform::Init() {
  AdObjectManager::Init();
  AndroidNative::Call("setPlatformId", {m_id});
  AndroidNative::Call("setAppUniqueId", {AppUniqueId::Value()});
  m_hooks.Add(LiveController::Instance().OnRequestSuccess, this, [](const LiveController& live) {
    AndroidNative::Call("setReportOperationUrl", {live.ClientConfig.ReportOperationUrl});
  });
  m_hooks.Add(AuthController::Instance().OnLogin, this, [this](int32_t errorCode) { OnLogin(*this, errorCode); });
  // DoAddPayOrder is virtual, so the pointer to the base member still runs a channel's override,
  // as does DoConfirmPayOrder below.
  m_hooks.Add(PayController::Instance().OnAddPayOrder, this, &Platform::DoAddPayOrder);
  m_hooks.Add(PayController::Instance().OnConfirmPayOrder, this, &Platform::DoConfirmPayOrder);
  // Goods can arrive without any word from the payment app; a timer left running would then report
  // a paid order as cancelled.
  m_hooks.Add(ShopManager::Instance().OnNotifyBuyMoneyGoods, this, [this] { m_payWatchdog.Clear(); });
}

void Platform::Uninit() {
  m_hooks.Clear();
  AdObjectManager::Uninit();
}

int32_t Platform::AuthenticateRealName(const std::string& name, const std::string& idCard) {
  AuthController& auth = AuthController::Instance();
  // The quiet check sends the account in place of both the name and the card, and ignores the two
  // arguments.
  if (ChecksRealNameQuietly()) return auth.AuthenticateRealName(auth.Account, auth.Account, "");
  return auth.AuthenticateRealName(name, idCard, "");
}

bool Platform::ChecksRealNameQuietly() const {
  return LiveController::Instance().ClientConfig.EnabledQuietAuthenticateRealName;
}

void Platform::ConfirmOrHoldReceipt(const std::string& receipt) {
  const int32_t code = PayController::Instance().ConfirmPayOrder(receipt, PayChannel::Undefined);
  if (code == EC::Success) return Waiting::ShowWhileLoading();
  // Held before the event is raised, so that listeners who hear of the failure find the receipt
  // already kept.
  HoldReceipt(receipt);
  OnConfirmPayOrder(*this, code, PayChannel::Undefined);
}

void Platform::ConfirmHeldReceipts() {
  // The predicate itself sends the receipts. Accepted ones leave the list and refused ones stay
  // for the next call: of three with the second refused, only the second remains.
  std::erase_if(m_heldReceipts, [](const std::string& receipt) {
    return PayController::Instance().ConfirmPayOrder(receipt, PayChannel::Undefined) == EC::Success;
  });
}

void Platform::Logout() { AuthController::Instance().Logout(); }

void Platform::Quit() { Application::Quit(); }

// The completion runs before this returns, with whether the text holds a listed word and the text
// with such words starred out.
void Platform::FilterText(const std::string& text, FilterCompletion completed) {
  const IllegalWordManager& words = IllegalWordManager::Instance();
  completed(words.Contains(text), words.Replace(text, '*'));
}

void Platform::DoAddPayOrder(int32_t errorCode, const std::string& defineName, const std::string&,
                             PayChannel payChannel) {
  OnAddPayOrder(*this, errorCode, defineName, payChannel);
  if (errorCode != EC::Success) return;
  // A new order replaces the running timer: with orders accepted at 0 and 100 seconds, the
  // cancellation comes at 220 seconds, not at 120.
  m_payWatchdog.Clear();
  MessageLooper::Instance().DelayPost(PayCancelTimeout, &m_payWatchdog, [this] { NotifyPayCancel(); });
}

// A missing app or an unsupported type is told by the returned code alone, without raising
// OnLogin.
int32_t Platform::LoginOnPhone(models::AccountType type, const std::string& account, const std::string& password,
                               const PhoneApps& apps, FunctionRef<int32_t(models::AccountType)> askApp) {
  switch (type) {
    case models::AccountType::Pellor:
      if (!apps.IsPellorInstalled()) return EC::IsNotPellorInstalled;
      return askApp(type);
    case models::AccountType::Tavix:
      if (!apps.IsTavixInstalled()) return EC::IsNotTavixInstalled;
      return askApp(type);
    case models::AccountType::Default: {
      const int32_t code = AuthController::Instance().Login(type, account, password, CheckIsThirdGuest(type), "");
      // A request refused on the spot is announced here, so that listeners learn of it through the
      // same event as a server's answer.
      if (code != EC::Success) OnLogin(*this, code);
      return code;
    }
    default:
      return EC::InvalidArg;
  }
}

void Platform::PayForGoods(int32_t errorCode, const std::string& defineName, const std::string& rawResult,
                           PayChannel payChannel, FunctionRef<void(const GoodsDefine&)> pay) {
  // The qualified name bypasses the virtual call. A channel's override calls PayForGoods, so a
  // virtual call here would lead back into that override without end.
  Platform::DoAddPayOrder(errorCode, defineName, rawResult, payChannel);
  if (errorCode != EC::Success) return;
  const auto goods = DefineManager::Instance().GetDefine<GoodsDefine>(defineName);
  if (!goods) return;
  pay(*goods);
  Waiting::ShowWhileLoading();
}

void Platform::EndPayment(const Event<IPlatform&>& outcome) {
  // Stopped before the event, so that a timer started by a listener during the event survives.
  m_payWatchdog.Clear();
  outcome(*this);
}

}  // namespace client
