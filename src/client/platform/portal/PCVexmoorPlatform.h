#pragma once

#include "appcore/platform/PCVexmoorManager.h"
#include "client/platform/Platform.h"
#include "client/platform/PortalLaunchParams.h"
#include "client/platform/portal/IPCVexmoorPlatform.h"
#include "client/platform/portal/PendingFilters.h"

namespace client {

// The edition inside the first PC portal. It signs in with the portal's launch parameters, filters text through the
// portal, opens the portal's pay page, and runs the portal's play-time heartbeat for minors, whose answers bring
// pop-ups, a countdown to the end of the allowed time, and the end of play.
class PCVexmoorPlatform : public Platform, public IPCVexmoorPlatform {
 public:
  static constexpr int64_t HeartBeatDefaultInterval = 300'000;
  static constexpr int64_t CountdownInterval = 1000;
  static constexpr int64_t OfflineDefaultDelay = 1000;
  static constexpr int64_t OfflineAfterBan = 15'000;  // after the portal has banned play
  static constexpr int32_t FilterTextFunction = 1;
  static constexpr int PayPageWidth = 650, PayPageHeight = 380;

  PCVexmoorPlatform(int32_t id, const Json& entry);

  void Init() override;
  void Uninit() override;

  int32_t Login(models::AccountType type, const std::string& account, const std::string& password) override;
  int32_t AuthenticateRealName(const std::string&, const std::string&) override { return EC::InvalidOperation; }
  int32_t AddPayOrder(const std::string& defineName) override;
  int32_t BindThird(models::AccountType) override { return EC::InvalidOperation; }
  int32_t UnbindThird(models::AccountType) override { return EC::InvalidOperation; }
  void FilterText(const std::string& text, FilterCompletion completed) override;

 protected:
  void DoAddPayOrder(int32_t errorCode, const std::string& defineName, const std::string& rawResult,
                     PayChannel payChannel) override;

 private:
  void OnCallFunction(int32_t errorCode, int32_t functionId, const std::string& rawResult);
  void OnSignedIn(int32_t errorCode);
  void OnDisconnected();

  void FirstHeartBeat();
  void OnFirstHeartBeat(const PCVexmoorHeartBeatRsp& answer);
  void HeartBeat();
  void OnHeartBeatAnswer(const PCVexmoorHeartBeatRsp& answer);
  void StartHeartBeat() { _heartBeatTimer.Every(m_heartBeatInterval, this, &PCVexmoorPlatform::HeartBeat); }
  void SetHeartBeatInterval(int64_t interval);
  void ShowPopUps(const PCVexmoorHeartBeatRsp& answer);
  std::string HeartBeatUrl(const std::string& token) const;

  void CountdownTick();
  void StopCountdown();
  void GoOfflineAfter(int64_t delay);
  void QuitQuietly();

  PCVexmoorPopWindow MakePopWindow(const PCVexmoorHeartBeatPopWindow& window,
                                   const Dictionary<std::string, PCVexmoorHeartBeatPopWindow>& others);
  Action ButtonAction(const PCVexmoorHeartBeatButton& button,
                      const Dictionary<std::string, PCVexmoorHeartBeatPopWindow>& others);

  std::optional<PCVexmoorLoginParams> m_loginParams;
  std::string _payUrl;
  std::string _heartBeatUrl;
  std::string _reannameUrl;

  PendingFilters _filters;

  Timer _heartBeatTimer;
  int64_t m_heartBeatInterval = HeartBeatDefaultInterval;
  std::string _heartBeatTimerToken;

  Timer _countdownTimer;
  int64_t m_countdownStart = 0;    // monotonic milliseconds
  int64_t m_countdownReached = 0;  // the whole seconds of the countdown that its ticks have handled
  Shared<PCVexmoorHeartBeatRsp> _countdownRsp;

  Timer _offlineTimer;
  bool _isOffline = false;  // for the rest of the run

  Subscriptions m_hooks;
};

}  // namespace client
