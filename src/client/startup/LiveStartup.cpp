#include <optional>
#include <utility>
#include <vector>

#include "appcore/App.h"
#include "appcore/live/ShortVersion.h"
#include "appcore/live/SwitchHelper.h"
#include "appcore/platform/PlatformManager.h"
#include "appcore/resources/AssetBundleLoadingProgressBar.h"
#include "appcore/resources/ResourceLoader.h"
#include "client/platform/android/AndroidUtility.h"
#include "client/platform/device/SystemInfo.h"
#include "client/platform/login/PrivacyBoard.h"
#include "client/platform/login/PrivacyHelper.h"
#include "client/platform/portal/WebForm.h"
#include "client/screens/notice/UINoticeBoard.h"
#include "client/startup/LiveLanguage.h"
#include "client/startup/LiveTips.h"
#include "client/ui/text/I18NLanguage.h"
#include "client/widgets/Gauges.h"
#include "common/core/log/Logger.h"
#include "engine/Ui.h"
#include "engine/app/Application.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/services/CredentialStore.h"
#include "engine/services/Desktop.h"

namespace client {
namespace {

using LiveLanguage::GetLanguage;

LiveController& Live() { return LiveController::Instance(); }

// The reports about downloading begin with the kind of network.
void ReportWithNetwork(LiveOperationReason reason, std::vector<std::string> remarks = {}) {
  remarks.insert(remarks.begin(), {SystemInfo::GetNetworkOperatorName(), SystemInfo::MobileDataRemark()});
  Live().ReportOperation(reason, std::move(remarks));
}

// The first scene. It fetches the client configuration, waits out maintenance, asks for consent or offers an upgrade
// where that is due, loads the bundles, starts the managers and hands over to the lobby.
class LiveStartup : public Component {
  static constexpr double ReportDownloadingIntervalSec = 5;
  static constexpr int SilentServerRequests = 3;

  void OnStarted() override {
    WebForm::Init();
    Application::SetQuitQuery(*this, [this] { return m_accessQuit; });
    ShowProgress("STR_INIT_WAIT");
    ShowPlayerGroup();
    _loadingProgressDisplay->Init(GetLanguage);
    FollowLoader(ResourceLoader::Instance());

    Live().OnRequestSuccess.Add(this, &LiveStartup::OnRequestSuccess);
    Live().OnRequestFail.Add(this, &LiveStartup::OnRequestFail);
    Live().OnDownloadUpgradePackageFail.Add(this, &LiveStartup::OnDownloadUpgradePackageFail);
    Live().OnDownloadUpgradePackageProgress.Add(
        this, [this](int32_t percent) { _upgradeProgressBar->Refresh(percent / 100.f, Format("{0}%", percent)); });
    Live().OnInstallApk.Add(this, AndroidUtility::InstallApk);
    Live().Request();
  }

  void OnDestroyed() override { WebForm::Uninit(); }

  // The configuration.

  // The requests go on by themselves; after a few in vain, the player may also give up.
  void OnRequestFail() {
    if (++m_failedRequests < SilentServerRequests) return ShowInfoHint("STR_INIT_ERROR");
    m_accessQuit = true;
    _silentDialog->SetActive(true);
  }

  void OnRequestSuccess() {
    m_failedRequests = 0;
    _silentDialog->SetActive(false);
    ShowPlayerGroup();
    if (!Live().ClientConfig.IsRunning) {
      m_accessQuit = true;
      // The configuration comes again every few seconds while the game is closed: the same notices must not take a
      // reader back to the first one.
      if (!m_noticesShown || NoticesOf(Live().ClientConfig) != *m_noticesShown) InitNoticeBoardAndTips();
    } else if (PrivacyHelper::EnablePrivacy() && !PrivacyHelper::AgreePrivacy()) {
      _privacyBoard->Show();
    } else {
      m_accessQuit = false;
      PreLoadResource();
    }
  }

  void PreLoadResource() {
    if (Live().CheckUpgrade()) return ShowUpgradeDialog();
    if (!Live().ClientConfig.InReview) return OnClickAgreeDownloadAssets();
    m_accessQuit = true;  // whoever is asked may decline
    _resourceSizeHint->SetText(Live().ClientConfig.ResourceSizeHint);
    _downloadConsent->SetActive(true);
  }

  void ShowPlayerGroup() {
    const std::string& group = Live().ClientConfig.TavixGroup;
    _HelpTipsText->SetText(group.empty() ? "" : Format(GetLanguage("STR_HELP_TEXT"), group));
    _btnJoinTavixGroup->SetActive(SwitchHelper::SwitchIsOn(SwitchNames::ShowJoinTavixGroupBtn));
  }

  using Notices = std::vector<std::pair<std::string, std::string>>;
  static Notices NoticesOf(const ClientConfig& config) {
    Notices notices;
    for (const GameNotice& notice : config.GameNotices) notices.emplace_back(notice.Title, notice.Content);
    return notices;
  }

  void InitNoticeBoardAndTips() {
    m_noticesShown = NoticesOf(Live().ClientConfig);
    _uINoticeBoard->Init();
    _Tips->Init();
    _Tips->SetActive(true);
    _noticePanel->SetActive(!_upgradeDialog->ActiveSelf() && !Live().ClientConfig.GameNotices.empty());
    _Cube->SetActive(!_noticePanel->ActiveSelf());
  }

  // The upgrade.

  void ShowUpgradeDialog() {
    m_accessQuit = true;  // every upgrade ends with quitting
    _upgradeCurrentVersion->SetText(Format(GetLanguage("STR_UPGRADE_CURRENT_VERSION"), ApplicationVersion()));
    _upgradeLastVersion->SetText(Format(GetLanguage("STR_UPGRADE_LAST_VERSION"), Live().ClientConfig.Version));
    _upgradeDialog->SetActive(true);
  }

  void OnClickUpgradeBtn() {
    _upgradeDialog->SetActive(false);
    ShowProgress("STR_DOWNLOAD_UPGRADE_PACKAGE_WAIT");
    Live().StartUpgrade();
    _upgradeProgressBar->Show();
  }

  void OnDownloadUpgradePackageFail() {
    ShowInfoHint("STR_DOWNLOAD_UPGRADE_PACKAGE_ERROR");
    CallAfter(3, [this] { ShowUpgradeDialog(); });
  }

  // The bundles.

  void OnClickAgreeDownloadAssets() {
    TryAndLog([this] {
      _downloadConsent->SetActive(false);
      ReportWithNetwork(LiveOperationReason::RequestLiveSuccess, {SystemInfo::GetDeviceInfo()});
      PlatformManager::CurrentPlatform().ReportOperation(PlatformReportOperationReason::LogoUI);
      InitNoticeBoardAndTips();
    });
    LoadBundles();
  }

  static void LoadBundles() {
    const ClientConfig& config = Live().ClientConfig;
    ResourceLoader::Instance().CheckVersion(config.ResourceUrl, config.ZeroDownloadSpeedTimeOutSec());
  }

  void FollowLoader(ResourceLoader& loader) {
    loader.DecompressTotalFileChanged.Add(
        this, [this](int32_t done, int32_t total) { ShowProgress("STR_DECOMPRESS_FILES", done, total); });
    loader.DecompressCompleted.Add(this, [this](bool unpacked) {
      if (unpacked) ShowProgress("DECOMPRESS_COMPLETED");
    });
    loader.OnStartDownloadingManifest.Add(this, &LiveStartup::OnLoaderStartDownloadingManifest);
    loader.OnFilesProgressChanged.Add(this, &LiveStartup::ResLoaderOnFilesProgressChanged);
    loader.OnDownloading.Add(this, &LiveStartup::ResOnDownloading);
    loader.OnError.Add(this, &LiveStartup::ResLoaderOnError);
    loader.OnSuccess.Add(this, [this] { StartRoutine(ResLoaderOnSuccess()); });
  }

  void OnLoaderStartDownloadingManifest() {
    ShowProgress("STR_INIT_WAIT");
    ReportWithNetwork(LiveOperationReason::StartDownloadResource);
    PlatformManager::CurrentPlatform().ReportOperation(PlatformReportOperationReason::StartLoading);
  }

  void ResLoaderOnFilesProgressChanged(int32_t done, int32_t total, bool fromNetwork) {
    m_lastReportTime = -ReportDownloadingIntervalSec;
    ShowProgress(fromNetwork ? "STR_RESOURCE_DOWNLOAD_PROGRESS" : "STR_RESOURCE_LOAD_PROGRESS", done, total);
  }

  void ResOnDownloading(const std::string& url, float bytesPerSecond, uint64_t, uint64_t) {
    if (Frame::Time() - m_lastReportTime < ReportDownloadingIntervalSec) return;
    m_lastReportTime = Frame::Time();
    ReportWithNetwork(LiveOperationReason::DownloadingResource,
                      {url.substr(url.rfind('/') + 1), Format("{0:F1}", bytesPerSecond / 1024)});
  }

  void ResLoaderOnError() {
    m_accessQuit = true;  // the retries have no end
    _progressHint->SetText("");
    ShowInfoHint("STR_DOWNLOAD_RESOURCE_ERROR");
    Logger::LogInfo(Live().ClientConfig.ResourceUrl);
    LoadBundles();
  }

  Routine ResLoaderOnSuccess() {
    m_accessQuit = true;
    // The stored password is read as the managers start.
    if (!CredentialStore::IsReady()) co_await Until(CredentialStore::IsReady);
    App::Instance().DeferredStart();
    I18NLanguage::Init();
    if (Live().ClientConfig.EnabledAuthenticateRealName)
      _AuthHintDialog->SetActive(true);
    else
      LoadLobby();
    ReportWithNetwork(LiveOperationReason::DownloadResourceComplete);
    PlatformManager::CurrentPlatform().ReportOperation(PlatformReportOperationReason::FinishLoading);
  }

  void LoadLobby() {
    Scenes::Load("Lobby");
    Live().ReportOperation(LiveOperationReason::LoadLobby);
  }

  // The screen.

  void ShowProgress(const std::string& key, int32_t done = 0, int32_t total = 0) {
    _progressHint->SetText(Format(GetLanguage(key), done, total));
  }

  void ShowInfoHint(const std::string& key) {
    _infoHint->SetText(GetLanguage(key));
    _info->SetActive(true);
    m_hideInfo.After(2000, this, [this] { _info->SetActive(false); });
  }

  void OnClickTavix() { Desktop::OpenUrl(Live().ClientConfig.JoinTavixGroupUrl); }
  void OnClickQuit() { Application::Quit(); }

  Ref<AssetBundleLoadingProgressBar> _loadingProgressDisplay;
  Ref<SimpleProgressBar> _upgradeProgressBar;
  Ref<UINoticeBoard> _uINoticeBoard;
  Ref<LiveTips> _Tips;
  Ref<PrivacyBoard> _privacyBoard;
  Ref<Label> _progressHint, _infoHint, _upgradeCurrentVersion, _upgradeLastVersion, _resourceSizeHint, _HelpTipsText;
  Ref<Node> _info, _silentDialog, _AuthHintDialog, _upgradeDialog, _downloadConsent, _noticePanel, _Cube,
      _btnJoinTavixGroup;

  bool m_accessQuit = true;
  int m_failedRequests = 0;  // in a row
  std::optional<Notices> m_noticesShown;
  double m_lastReportTime = 0;
  Timer m_hideInfo;
};

COMPONENT(LiveStartup, _loadingProgressDisplay, _upgradeProgressBar, _uINoticeBoard, _Tips, _privacyBoard,
          _progressHint, _infoHint, _upgradeCurrentVersion, _upgradeLastVersion, _resourceSizeHint, _HelpTipsText,
          _info, _silentDialog, _AuthHintDialog, _upgradeDialog, _downloadConsent, _noticePanel, _Cube,
          _btnJoinTavixGroup, PreLoadResource, OnClickUpgradeBtn, OnClickAgreeDownloadAssets, LoadLobby, OnClickTavix,
          OnClickQuit);

}  // namespace
}  // namespace client
