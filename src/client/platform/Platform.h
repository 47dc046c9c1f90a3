#pragma once

#include "appcore/platform/PlatformManager.h"
#include "common/core/FunctionRef.h"
#include "common/records/Record.h"

namespace models {
struct GoodsDefine;
}  // namespace models

namespace client {

// What every entry of the platform table says.
struct PlatformEntry {
  std::string TypeName;
  bool IsThirdLogin{};
  bool EnabledThirdGuest{};
  std::string LoginView;
  List<AccountType> BindableThirdAccountTypes;
};

// What all channels share: the account's answers, the pay events with their watchdog, the receipts held for the next
// entry, the real-name check, the text filter, signing out and quitting. A channel adds signing in, ordering and
// binding.
class Platform : public IPlatform {
 public:
  // An accepted order without a result for this many milliseconds counts as cancelled.
  static constexpr int64_t PayCancelTimeout = 120'000;

  Platform(int32_t id, const Json& entry);

  int32_t Id() const final { return m_id; }
  std::string ChannelId() const override { return {}; }
  bool IsThirdLogin() const final { return m_entry.IsThirdLogin; }
  bool EnabledThirdGuest() const final { return m_entry.EnabledThirdGuest; }
  bool IsThirdGuest() const final { return CheckIsThirdGuest(AccountType()); }
  const std::string& LoginView() const final { return m_entry.LoginView; }
  models::AccountType AccountType() const final;
  const std::vector<models::AccountType>& BindableThirdAccountTypes() const final {
    return m_entry.BindableThirdAccountTypes;
  }
  std::string AccountName() const override;

  void Init() override;
  void Uninit() override;

  // Of the account itself where the check is quiet, or else of the name and the identity card given.
  int32_t AuthenticateRealName(const std::string& name, const std::string& idCard) override;
  void Logout() override;
  void ReportOperation(PlatformReportOperationReason) override {}
  void Quit() override;
  void FilterText(const std::string& text, FilterCompletion completed) override;

 protected:
  bool CheckIsThirdGuest(models::AccountType type) const {
    return EnabledThirdGuest() && type == models::AccountType::Default;
  }

  // The apps through which a phone signs in, each asked only when the player chooses it.
  struct PhoneApps {
    bool (*IsPellorInstalled)();
    bool (*IsTavixInstalled)();
  };
  // A phone's sign-in: with an app, which must be installed, through `askApp`, or with the game's own account.
  int32_t LoginOnPhone(models::AccountType type, const std::string& account, const std::string& password,
                       const PhoneApps& apps, FunctionRef<int32_t(models::AccountType)> askApp);

  // A channel that pays calls this first, and then hands an accepted order's raw result to its payment service.
  virtual void DoAddPayOrder(int32_t errorCode, const std::string& defineName, const std::string& rawResult,
                             PayChannel payChannel);
  // The whole of `DoAddPayOrder` for a channel whose payment service takes the goods: `pay` gets an accepted order of a
  // known goods, and the loading mark then shows until the service answers.
  void PayForGoods(int32_t errorCode, const std::string& defineName, const std::string& rawResult,
                   PayChannel payChannel, FunctionRef<void(const models::GoodsDefine&)> pay);
  virtual void DoConfirmPayOrder(int32_t errorCode, PayChannel payChannel) {
    OnConfirmPayOrder(*this, errorCode, payChannel);
  }

  // Whether the real-name check takes the account itself, as the client configuration may ask.
  virtual bool ChecksRealNameQuietly() const;

  // A receipt that the phone's payment service hands over once the player has paid: confirmed now, the loading mark
  // showing until the answer, or else held, as is one that comes before the lobby has started, so that the goods still
  // come at the next entry into the game, which confirms what is held.
  void ConfirmOrHoldReceipt(const std::string& receipt);
  void HoldReceipt(const std::string& receipt) { m_heldReceipts.push_back(receipt); }
  void ConfirmHeldReceipts();

  void NotifyPaySuccess() { EndPayment(OnPaySuccess); }
  void NotifyPayFail() { EndPayment(OnPayFail); }
  void NotifyPayCancel() { EndPayment(OnPayCancel); }

 private:
  std::vector<std::string> m_heldReceipts;  // secrets: kept in memory only
  void EndPayment(const Event<IPlatform&>& outcome);

  int32_t m_id;
  PlatformEntry m_entry;
  Subscriptions m_hooks;
  Subscriptions m_payWatchdog;
};

}  // namespace client
