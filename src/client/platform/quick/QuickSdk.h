#pragma once

#include <string>

#include "common/core/Singleton.h"

namespace client {

// The channel SDK's records, as the game fills them in or the SDK hands them over.
struct QuickUserInfo {
  std::string Uid;
  std::string UserName;
  std::string Token;  // the SDK's proof of the sign-in, which the server checks: a secret
};

struct QuickErrorInfo {
  std::string Msg;
};

struct QuickGameRoleInfo {
  std::string ServerName, ServerId, RoleName, RoleId, Balance, VipLevel, RoleLevel, PartyName, RoleCreateTime, Gender,
      Power, PartyId, ProfessionId, Profession, PartyRoleId, PartyRoleName, FriendList;
};

struct QuickOrderInfo {
  std::string GoodsId, GoodsName, GoodsDesc, Quantifier;
  int32_t Count{};
  double Price{}, Amount{};
  std::string CpOrderId, CallbackUrl, ExtraParams;
};

struct QuickPayResult {
  std::string OrderId, CpOrderId, ExtraParam;
};

// What the SDK tells the game, always on the main thread. The game derives its listener from this.
class QuickSdkListener {
 public:
  virtual ~QuickSdkListener() = default;

  virtual void OnInitSuccess() {}
  virtual void OnInitFailed(const QuickErrorInfo&) {}
  virtual void OnLoginSuccess(const QuickUserInfo&) {}
  virtual void OnSwitchAccountSuccess(const QuickUserInfo&) {}
  virtual void OnLoginFailed(const QuickErrorInfo&) {}
  virtual void OnLogoutSuccess() {}
  virtual void OnSucceed(const std::string&) {}
  virtual void OnFailed(const std::string&) {}
  virtual void OnPaySuccess(const QuickPayResult&) {}
  virtual void OnPayFailed(const QuickPayResult&) {}
  virtual void OnPayCancel(const QuickPayResult&) {}
  virtual void OnExitSuccess() {}
};

// The channel SDK that a phone build links: sign-in, payment, exit handling and reports of the player's role. It
// answers through its listener.
class IQuickSdk {
 public:
  virtual ~IQuickSdk() = default;

  virtual void SetListener(QuickSdkListener* listener) = 0;
  virtual void Login() = 0;
  virtual void Logout() = 0;
  virtual void Pay(const QuickOrderInfo& order, const QuickGameRoleInfo& role) = 0;
  virtual void CreateRole(const QuickGameRoleInfo& role) = 0;
  virtual void EnterGame(const QuickGameRoleInfo& role) = 0;
  virtual void UpdateRole(const QuickGameRoleInfo& role) = 0;
  virtual void Exit() = 0;
  virtual void ExitGame() = 0;
  virtual int32_t ChannelType() = 0;
};

// The one road to the SDK. Without one, as on a desktop, every operation does nothing and the channel type is 0.
class QuickSdk : public Singleton<QuickSdk> {
 public:
  // The caller keeps the SDK alive; null takes it out again.
  static void Install(IQuickSdk* sdk) { Instance().m_sdk = sdk; }
  static IQuickSdk& Get();

 private:
  IQuickSdk* m_sdk = nullptr;
};

}  // namespace client
