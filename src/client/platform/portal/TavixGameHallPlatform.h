#pragma once

#include <map>

#include "client/platform/Platform.h"
#include "client/platform/PortalLaunchParams.h"
#include "client/platform/portal/ITavixGameHallPlatform.h"
#include "client/platform/portal/PendingFilters.h"
#include "common/timers/Timer.h"

namespace client {

// The edition inside the Tavix game hall. It signs in as the hall's user, and reaches the hall through the game
// server: for profiles and club membership, the text filter, payment, and reports of the player's life.
class TavixGameHallPlatform : public Platform, public ITavixGameHallPlatform {
 public:
  static constexpr int64_t TavixUserInfosTimerInterval = 1000;  // profiles asked for meanwhile go in one question
  static constexpr int64_t IsLoginTimerInternal = 300'000;

  TavixGameHallPlatform(int32_t id, const Json& entry);

  // The hall name of the signed-in player, once the hall has told it.
  std::string AccountName() const override;

  void Init() override;
  void Uninit() override;

  int32_t Login(models::AccountType type, const std::string& account, const std::string& password) override;
  int32_t AuthenticateRealName(const std::string& name, const std::string& idCard) override;
  int32_t AddPayOrder(const std::string& defineName) override;
  int32_t BindThird(models::AccountType) override { return EC::InvalidOperation; }
  int32_t UnbindThird(models::AccountType) override { return EC::InvalidOperation; }
  void FilterText(const std::string& text, FilterCompletion completed) override;

  Shared<TavixUserInfo> GetTavixUserInfo(int32_t userId) const override;
  void OpenSkyshardVip() override;
  void OpenSkyshardVipHome() override;

 protected:
  void DoAddPayOrder(int32_t errorCode, const std::string& defineName, const std::string& rawResult,
                     PayChannel payChannel) override;

 private:
  void ReportMissingParams();
  void OnSignedIn(int32_t errorCode);
  void Report(int32_t action);
  void AskForUserInfos() const;
  void OnCallFunction(int32_t errorCode, int32_t functionId, const std::string& rawResult);

  TavixGameHallOpenParams m_params;
  std::string _appId, _payUrl, _skyshardVipHomeUrl;
  mutable std::map<int32_t, Shared<TavixUserInfo>> _tavixUserInfos;
  mutable std::vector<int32_t> _tavixUserIds;
  mutable Timer _tavixUserInfosTimer;
  PendingFilters _filters;
  Timer _isLoginTimer;
  int64_t m_signInAt = 0;  // seconds on the monotonic clock, at the last sign-in request
  Subscriptions m_hooks;
};

}  // namespace client
