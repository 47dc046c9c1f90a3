/*
 * Describes the client configuration and its smaller records to the macros of the records library,
 * as plain lists of names without any logic of their own. The lists stand apart from the
 * declarations of the types, so a field added, removed or renamed there has to be changed here as
 * well.
 */
#include "models/account/ClientConfig.h"

#include "common/records/Describe.h"

namespace models {

ENUM_NAMES(SwitchNames, None, InviteFriendBtn, ShareBtn, ShopDiamondTog, VIPRenewBtn, VIPFirstPayBtn, VIPBuyBtn,
           ForceGameNotice, ActivityView, SignInView, VIPService, TavixGame, ShowLogoutBtn, BindMobileBtn, ForceShowKoi,
           WatchAdBtn, IsSubscription, ShowKoiBtn, ShowSurverBtn, ShowJoinTavixGroupBtn, ShowChooseOldHandOrFresh,
           ShowGiftCodeBtn, ShowDutyExplainText, ForceShowGuideMissionView, ShowGuideMissionView, ForceShowActivityView,
           ForceShowSeasonPreviewAward, GuideFight, RightVexmoor, CloseMoneyPay, BindAccount, ShowAccountInfo,
           ShowSeasonVipActivity, ForceShowVIPFirstPay, ForceShowVIPRenew);
JSON_RECORD(GameNotice, Title, Content);
JSON_RECORD(GameServer, Name, DisplayName, Description, Tips, IsRunning);
JSON_RECORD(RightAgent, Name);
// A field listed plainly goes by its member's name, so renaming the member also changes the name
// in the JSON. `Renamed` separates the two: `SentDownloadTimeOut` in the code is
// `ZeroDownloadSpeedTimeOutSec` in the data.
JSON_RECORD(ClientConfig, IsRunning, MaintainNotice, GameNoticeId, IsAlwaysShowGameNotice, GameNotices,
            EnabledSelfUpgrade, EnabledAuthenticateRealName, EnabledQuietAuthenticateRealName, EnabledAntiAddiction,
            EnabledCheckingIllegalWord, EnabledGuestRegist, EnabledOnlyMobileRegist, EnabledAdvancePresent,
            EnabledDefaultLoginButton, EnabledThirdAuthenticateRealName, EnabledThirdAntiAddiction, Version, PackageUrl,
            ResourceUrl, Renamed(SentDownloadTimeOut, "ZeroDownloadSpeedTimeOutSec"), VideoUrl, ImageUrl,
            UploadImageUrl, ReplayDataUrl, ShareUrl, SurveyUrl, ReportOperationUrl, TavixGroup, JoinTavixGroupUrl,
            PrivacyPoliciesUrl, ServicePactUrl, ResourceSizeHint, InReview, AgentUrls, GameServers, ControlSwitches,
            AvatarTalks);

}  // namespace models
