#pragma once

#include "common/core/Event.h"
#include "models/economy/Goods.h"
#include "models/general/AccountEnums.h"

namespace appcore {

// The moments of a player's progress that a channel may want to hear of.
enum class PlatformReportOperationReason : int32_t {
  LogoUI,
  StartLoading,
  FinishLoading,
  StartGuide,
  FinishGuide,
  CreateRoleUI,
  ClickCreateRole,
  EnterGame
};

// All that differs between publishing platforms. A request returns 0 when it is under way, and its result then comes
// as an event; any other code is the caller's to show.
class IPlatform : public Object {
 public:
  using FilterCompletion = std::function<void(bool isIllegal, const std::string& filtered)>;

  // Each passes an error code.
  Event<IPlatform&, int32_t> OnLogin, OnBindThird, OnUnbindThird;
  Event<IPlatform&, int32_t, const std::string&, PayChannel> OnAddPayOrder;  // with the goods' define name
  Event<IPlatform&, int32_t, PayChannel> OnConfirmPayOrder;
  // A payment that gets no result in time counts as cancelled.
  Event<IPlatform&> OnPaySuccess, OnPayFail, OnPayCancel;

  virtual int32_t Id() const = 0;
  // The build's sub-channel; empty when there is none.
  virtual std::string ChannelId() const = 0;
  // Whether the channel supplies the accounts.
  virtual bool IsThirdLogin() const = 0;
  // Whether one may play as the channel's guest, and whether the player does.
  virtual bool EnabledThirdGuest() const = 0;
  virtual bool IsThirdGuest() const = 0;
  virtual const std::string& LoginView() const = 0;
  virtual models::AccountType AccountType() const = 0;
  virtual const std::vector<models::AccountType>& BindableThirdAccountTypes() const = 0;
  virtual std::string AccountName() const = 0;

  virtual void Init() = 0;
  virtual void Uninit() = 0;

  virtual int32_t Login(models::AccountType type, const std::string& account, const std::string& password) = 0;
  virtual void Logout() = 0;
  virtual int32_t AuthenticateRealName(const std::string& name, const std::string& idCard) = 0;
  virtual int32_t AddPayOrder(const std::string& defineName) = 0;
  virtual int32_t BindThird(models::AccountType type) = 0;
  virtual int32_t UnbindThird(models::AccountType type) = 0;
  virtual void ReportOperation(PlatformReportOperationReason reason) = 0;
  virtual void Quit() = 0;
  // The completion may come at once or later.
  virtual void FilterText(const std::string& text, FilterCompletion completed) = 0;
};

}  // namespace appcore
