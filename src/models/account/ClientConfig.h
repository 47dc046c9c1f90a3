#pragma once

#include "common/records/Record.h"

namespace models {

// The keys of the configuration's `ControlSwitches`.
enum class SwitchNames : int32_t {
  None,
  InviteFriendBtn,
  ShareBtn,
  ShopDiamondTog,
  VIPRenewBtn,
  VIPFirstPayBtn,
  VIPBuyBtn,
  ForceGameNotice,
  ActivityView,
  SignInView,
  VIPService,
  TavixGame,
  ShowLogoutBtn,
  BindMobileBtn,
  ForceShowKoi,
  WatchAdBtn,
  IsSubscription,
  ShowKoiBtn,
  ShowSurverBtn,
  ShowJoinTavixGroupBtn,
  ShowChooseOldHandOrFresh,
  ShowGiftCodeBtn,
  ShowDutyExplainText,
  ForceShowGuideMissionView,
  ShowGuideMissionView,
  ForceShowActivityView,
  ForceShowSeasonPreviewAward,
  GuideFight,
  RightVexmoor,
  CloseMoneyPay,
  BindAccount,
  ShowAccountInfo,
  ShowSeasonVipActivity,
  // Whether the lobby's entry pushes the two VIP offers; their buttons follow `VIPFirstPayBtn` and `VIPRenewBtn`.
  ForceShowVIPFirstPay,
  ForceShowVIPRenew
};

struct GameNotice {
  std::string Title;
  std::string Content;
};

struct GameServer {
  std::string Name;
  std::string DisplayName;
  std::string Description;
  std::string Tips;
  bool IsRunning{};
};

struct RightAgent {
  std::string Name;
};

// What the live-operations service tells a client: switches, addresses and notices.
struct ClientConfig {
  bool IsRunning{};  // false during maintenance
  std::string MaintainNotice;
  int32_t GameNoticeId{};
  bool IsAlwaysShowGameNotice{};
  List<GameNotice> GameNotices;
  bool EnabledSelfUpgrade{};
  bool EnabledAuthenticateRealName{};
  bool EnabledQuietAuthenticateRealName{};
  bool EnabledAntiAddiction{};  // the rules for minors apply
  bool EnabledCheckingIllegalWord{};
  bool EnabledGuestRegist{};
  bool EnabledOnlyMobileRegist{};
  bool EnabledAdvancePresent{};  // show own links before the server confirms them
  bool EnabledDefaultLoginButton{};
  bool EnabledThirdAuthenticateRealName{};
  bool EnabledThirdAntiAddiction{};
  std::string Version;  // of the newest package
  std::string PackageUrl;
  std::string ResourceUrl;  // where the bundles and their manifest are
  std::optional<int32_t> SentDownloadTimeOut;
  std::string VideoUrl;
  std::string ImageUrl;
  std::string UploadImageUrl;
  std::string ReplayDataUrl;
  std::string ShareUrl;  // {0} takes the share code
  std::string SurveyUrl;
  std::string ReportOperationUrl;  // empty for no reports
  std::string TavixGroup;
  std::string JoinTavixGroupUrl;
  std::string PrivacyPoliciesUrl;
  std::string ServicePactUrl;
  std::string ResourceSizeHint;
  bool InReview{};              // ask before downloading
  List<std::string> AgentUrls;  // the gateways, tried in turn
  List<GameServer> GameServers;
  Dictionary<std::string, bool> ControlSwitches;
  List<std::string> AvatarTalks;  // what the lobby's figure says

  // How long a download may stand still, in seconds: 10 for a 0 that was sent, and 0 when nothing was.
  int32_t ZeroDownloadSpeedTimeOutSec() const {
    return SentDownloadTimeOut == 0 ? 10 : SentDownloadTimeOut.value_or(0);
  }
  bool GetControlSwitchState(const std::string& key) const { return ControlSwitches.GetOrDefault(key); }
};

}  // namespace models
