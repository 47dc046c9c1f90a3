#pragma once

#include <functional>
#include <string>
#include <vector>

#include "appcore/live/LiveConfiguration.h"
#include "appcore/live/LiveOperationReason.h"
#include "common/core/Singleton.h"
#include "common/timers/Timer.h"
#include "models/general/AccountEnums.h"
#include "network/web/IFileDownloader.h"

namespace appcore {

// The client's one way to the live-operations service: the HTTP service, apart from the gateways, that says whether
// the game is open, where it is and what is switched on, and that takes operation reports.
class LiveController : public Singleton<LiveController> {
 public:
  // Milliseconds.
  static constexpr int64_t RequestInterval = 3000;
  static constexpr int64_t QuitInterval = 500;
  static constexpr const char* KeyGameNoticeId = "GameNoticeId";

  LiveConfig Config;
  // The package's until the first answer, then the latest answer.
  models::ClientConfig ClientConfig;
  // The protocol has no number for Linux.
  ClientOperatingSystem OperatingSystem = ClientOperatingSystem::Undefined;

  Event<LiveController&> OnRequest, OnRequestSuccess, OnRequestFail;
  Event<LiveController&, int32_t> OnDownloadUpgradePackageProgress;  // percent
  Event<LiveController&> OnDownloadUpgradePackageFail;
  Event<LiveController&, const std::string&> OnInstallApk;  // the package's path
  // The player has been shown the game notice, so `CheckShowGameNotice` may answer otherwise.
  mutable Event<> OnGameNoticeShown;

  void Start();
  void Stop();

  // Fetches the client configuration, and does so again and again until the service says that the game is running.
  void Request();
  // Stops asking again after a failure, until the next `Request`.
  void StopRetrying() { m_requestTimer.Stop(); }
  // Takes the address that `FindServerUrl` gives, and tells whether it is another one.
  bool Relocate();

  // Whether the service knows a newer package for this system.
  bool CheckUpgrade() const;
  void StartUpgrade();
  std::string GetUpgradePackagePath() const;

  // Whether the notice is new to the player, or always to be shown.
  bool CheckShowGameNotice() const;
  void EnsureShowGameNotice() const;

  // The platform's channel, which the platform installs as it starts, and the signed-in user's id, which the sign-in
  // installs: the configuration is asked for with the channel, and an operation report names both. Before the
  // platform starts, there is no configuration to ask for and a report is dropped; before the sign-in the user is 0.
  std::function<std::string()> PlatformChannel;
  std::function<int32_t()> SignedInUserId;
  // Where the configuration is now, as the launch finds it again: a local server that starts anew where another
  // program has taken its port serves it on another one, and says so where it starts. Empty when it cannot be told;
  // unset, the address stays the package's.
  std::function<std::string()> FindServerUrl;

  // Takes up to four remarks. It never fails and logs nothing, so that reporting an error cannot cause another.
  void ReportOperation(LiveOperationReason reason, std::vector<std::string> remarks = {}) const;

 private:
  void Receive(bool ok, const std::string& text);
  void Fail();
  void RequestLater();
  void DownloadUpgradePackage();
  void DownloadSuccess();
  void QuitSoon();

  Timer m_requestTimer{TimerType::System, "LiveController.RequestTimer"};
  Timer m_quitTimer{TimerType::System, "LiveController.QuitTimer"};
  Shared<IFileDownloader> m_upgradePackageDownloader;
  Subscriptions m_requests;  // owns the answers that are under way
};

}  // namespace appcore
