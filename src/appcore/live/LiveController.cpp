/*
 * Fetches the client configuration from a web address, keeps the latest good answer and acts on it
 * for upgrades, the game notice and reports. A request ends in `Receive`, which adopts the answer
 * or goes to `Fail`; either way may set the one request timer, which leads back to `Request`.
 * `Start` has to run first, because it copies the package's records and creates the downloader
 * that an Android upgrade needs.
 */
#include "appcore/live/LiveController.h"

#include "appcore/live/ShortVersion.h"
#include "appcore/shell/AppUniqueId.h"
#include "appcore/web/WebClientManager.h"
#include "common/bytes/TextCodes.h"
#include "common/core/log/Logger.h"
#include "common/records/Describe.h"
#include "common/records/Json.h"
#include "common/util/UnixTimestamp.h"
#include "engine/app/Application.h"
#include "engine/services/DataFolders.h"
#include "engine/services/Desktop.h"
#include "engine/services/StoredSettings.h"
#include "network/web/WebParams.h"

namespace appcore {
namespace {

struct ReportOperationRequest {
  int32_t PlatformId{};
  std::string ChannelId;
  int32_t OS{};
  std::string Version;
  std::string Device;
  int32_t UserId{};
  int32_t Reason{};
  int64_t ClientTimestamp{};
  String Remark1, Remark2, Remark3, Remark4;
};

// Names the fields that go into the JSON text, so a field added to the struct has to be added here
// too.
JSON_RECORD(ReportOperationRequest, PlatformId, ChannelId, OS, Version, Device, UserId, Reason, ClientTimestamp,
            Remark1, Remark2, Remark3, Remark4);

std::string Escaped(const std::string& value) { return RFC3986Encoder::Encode(value); }

}  // namespace

// The records are copied: an address put into `LiveConfiguration` after this is not seen here, and
// starting again drops one that `Relocate` has taken.
void LiveController::Start() {
  Config = LiveConfiguration::Configuration().LiveConfig;
  ClientConfig = LiveConfiguration::Configuration().ClientConfig;

  m_upgradePackageDownloader = FileDownloaderFactory::Instance()->Create();
  m_upgradePackageDownloader->OnDownloadSuccess.Add(this, &LiveController::DownloadSuccess);
  m_upgradePackageDownloader->OnDownloadFail.Add(this, [this] { OnDownloadUpgradePackageFail(*this); });
  m_upgradePackageDownloader->OnDownloadProgress.Add(this, [this](const IFileDownloader& downloader) {
    OnDownloadUpgradePackageProgress(*this, downloader.DownloadedPercent());
  });
}

// Pending answers go first, since an answer that still came in could set the request timer again.
void LiveController::Stop() {
  m_requests.Clear();
  m_requestTimer.Stop();
  m_quitTimer.Stop();
  m_upgradePackageDownloader = nullptr;
}

// `PlatformChannel` must be installed by now, as calling an empty `std::function` throws. The
// texts are escaped so that they cannot break up the address: a channel "a b" goes out as "a%20b".
void LiveController::Request() {
  OnRequest(*this);
  const std::string url = Format(Config.ServerUrl, Config.PlatformId, Escaped(PlatformChannel()), OperatingSystem,
                                 Escaped(ApplicationVersion()), Escaped(AppUniqueId::Value()));
  WebClientManager::Instance().Get({.Url = url},
                                   Bind(&m_requests, [this](bool ok, const std::string& text) { Receive(ok, text); }));
}

// Parsing comes before the assignment, so a text that cannot be parsed leaves the former
// configuration in place and counts as a failure. An answer that says the game is not running is
// still adopted and announced, and then asked for again after 3000 ms.
void LiveController::Receive(bool ok, const std::string& text) {
  const auto adopt = [&] {
    ClientConfig = *ParseJson<Shared<models::ClientConfig>>(text);
    OnRequestSuccess(*this);
  };
  if (!ok || !TryAndLog(adopt)) return Fail();
  if (!ClientConfig.IsRunning) RequestLater();
}

// An address that failed is looked up again first: asked at once where it has moved, the service answers before the
// player is told of a failure.
void LiveController::Fail() {
  // `Relocate` is true only for an address that differs from the current one. When the same
  // address fails again, control falls through to the timed retry instead of asking again without
  // a pause.
  if (Relocate()) return Request();
  RequestLater();
  OnRequestFail(*this);
}

bool LiveController::Relocate() {
  std::string url = FindServerUrl ? FindServerUrl() : "";
  if (url.empty() || url == Config.ServerUrl) return false;
  Logger::LogInfo("The client configuration has moved");
  Config.ServerUrl = std::move(url);
  return true;
}

// A wait that is already under way is kept, so repeated calls neither postpone the next request
// nor add a second one.
void LiveController::RequestLater() {
  if (!m_requestTimer) m_requestTimer.After(RequestInterval, this, &LiveController::Request);
}

bool LiveController::CheckUpgrade() const {
  using enum ClientOperatingSystem;
  // On other systems, `Undefined` included, no upgrade is ever offered.
  const bool hasPackages = OperatingSystem == Windows || OperatingSystem == Android || OperatingSystem == iOS;
  // The versions are compared number by number, so 1.10.0 is newer than 1.9.5, although it sorts
  // before it as text. An equal or older version is no upgrade.
  return hasPackages && ShortVersion::Parse(ClientConfig.Version) > ShortVersion::Parse(ApplicationVersion());
}

void LiveController::StartUpgrade() {
  if (!CheckUpgrade()) return;
  if (OperatingSystem == ClientOperatingSystem::Windows) return Application::Quit();  // the launcher upgrades
  if (OperatingSystem == ClientOperatingSystem::Android && ClientConfig.EnabledSelfUpgrade)
    return DownloadUpgradePackage();
  // This is reached on iOS, and on Android while self-upgrade is switched off: the player gets the
  // package from the opened page.
  Desktop::OpenUrl(ClientConfig.PackageUrl);
  QuitSoon();
}

std::string LiveController::GetUpgradePackagePath() const {
  return OperatingSystem == ClientOperatingSystem::Android ? (DataFolders::Persistent() / "Package.apk").string() : "";
}

// A failure, here or in the downloader, raises the event and does not quit, so the game stays
// open.
void LiveController::DownloadUpgradePackage() {
  if (!UrlHelper::IsHttps(ClientConfig.PackageUrl)) {
    Logger::LogError("An upgrade package is fetched over https only");
    return OnDownloadUpgradePackageFail(*this);
  }
  // Clears away an earlier download at the same path. When there is none, `remove` just returns
  // false.
  std::filesystem::remove(GetUpgradePackagePath());
  m_upgradePackageDownloader->Start(ClientConfig.PackageUrl, GetUpgradePackagePath());
}

// The path is handed to the installer's handlers before the quit timer is set, 500 ms ahead of the
// end.
void LiveController::DownloadSuccess() {
  OnInstallApk(*this, GetUpgradePackagePath());
  QuitSoon();
}

void LiveController::QuitSoon() {
  m_quitTimer.After(QuitInterval, this, [] { Application::Quit(); });
}

// Any difference between the ids counts, so a notice with a lower id than the stored one is shown
// as well.
bool LiveController::CheckShowGameNotice() const {
  return StoredSettings::GetInt(KeyGameNoticeId) != ClientConfig.GameNoticeId || ClientConfig.IsAlwaysShowGameNotice;
}

void LiveController::EnsureShowGameNotice() const {
  StoredSettings::SetInt(KeyGameNoticeId, ClientConfig.GameNoticeId);
  OnGameNoticeShown();
}

void LiveController::ReportOperation(LiveOperationReason reason, std::vector<std::string> remarks) const {
  if (ClientConfig.ReportOperationUrl.empty() || !PlatformChannel) return;
  // Fewer than four remarks leave the rest as default strings, and those after the fourth are
  // ignored.
  const auto remark = [&](size_t index) { return index < remarks.size() ? String(remarks[index]) : String(); };
  try {
    const ReportOperationRequest report{.PlatformId = Config.PlatformId,
                                        .ChannelId = PlatformChannel(),
                                        .OS = static_cast<int32_t>(OperatingSystem),
                                        .Version = ApplicationVersion(),
                                        .Device = AppUniqueId::Value(),
                                        .UserId = SignedInUserId ? SignedInUserId() : 0,
                                        .Reason = static_cast<int32_t>(reason),
                                        .ClientTimestamp = UnixTimestamp::Now(),
                                        .Remark1 = remark(0),
                                        .Remark2 = remark(1),
                                        .Remark3 = remark(2),
                                        .Remark4 = remark(3)};
    WebClientManager::Instance().Post({.Url = ClientConfig.ReportOperationUrl,
                                       .RequestData = ToJsonText(report),
                                       .ContentType = WebRequest::JSON_CONTENT_TYPE,
                                       .IgnoreException = true},
                                      {});
  } catch (const std::exception&) {
    // The report is lost: logging this would be reported in turn.
  }
}

}  // namespace appcore
