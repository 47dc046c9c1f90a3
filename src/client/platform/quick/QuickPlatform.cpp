// A phone build published through a channel SDK that serves several app stores: the SDK signs its account in, takes
// the payment for an order that the server has made, handles the exit and hears of the player's role.
#include "appcore/account/AuthController.h"
#include "appcore/account/PlayerManager.h"
#include "appcore/managers/economy/PayController.h"
#include "client/platform/IQuickPlatform.h"
#include "client/platform/Platform.h"
#include "client/platform/PlatformTexts.h"
#include "client/platform/quick/QuickSdk.h"
#include "client/ui/Views.h"
#include "models/economy/VipLevelManager.h"
#include "models/player/Player.h"
#include "models/progression/ScoreManager.h"

namespace client {
namespace {

// Calls go down to the SDK through QuickSdk::Get and the outcomes come back later through
// SdkListener, so a method that returns here has mostly just asked. The role is rebuilt from the
// player's events and kept for the payment and the reports.
class QuickPlatform : public Platform, public IQuickPlatform {
 public:
  // What the SDK tells, handed to the platform while it is in use. It lives as long as the process, as the SDK keeps
  // it.
  class SdkListener : public QuickSdkListener {
   public:
    static SdkListener& Instance() {
      static SdkListener listener;
      return listener;
    }

    void Init(QuickPlatform& platform) {
      // Set before the listener is handed over, so that an event raised from within SetListener
      // already finds the platform.
      _platform = &platform;
      QuickSdk::Get().SetListener(this);
    }
    // The SDK still holds the listener, so only the platform is let go; later events find null and
    // leave it alone.
    void Uninit() { _platform = nullptr; }

   private:
    void OnInitFailed(const QuickErrorInfo& error) override { HintUtility::ShowHint(error.Msg); }
    void OnLoginSuccess(const QuickUserInfo& user) override {
      if (_platform) _platform->SignIn(user);
    }
    void OnSwitchAccountSuccess(const QuickUserInfo& user) override {
      if (!_platform) return;
      // The old account signs out first. The new one is not signed in here but kept for the next
      // Login, which takes it without asking the SDK.
      AuthController::Instance().Logout();
      _platform->_switchUserInfo = user;
      _platform->_accountName = user.UserName;
    }
    void OnLoginFailed(const QuickErrorInfo& error) override {
      HintUtility::ShowHint(error.Msg);
      if (_platform) _platform->OnLogin(*_platform, EC::LoginFail);
    }
    void OnLogoutSuccess() override { AuthController::Instance().Logout(); }
    void OnFailed(const std::string& text) override { HintUtility::ShowHint(text); }
    // Each outcome goes through the base's steps, which also end the wait for one.
    void OnPaySuccess(const QuickPayResult&) override {
      EndPayment(Language::PaySuccess, &QuickPlatform::NotifyPaySuccess);
    }
    void OnPayFailed(const QuickPayResult&) override { EndPayment(Language::PayFailed, &QuickPlatform::NotifyPayFail); }
    void OnPayCancel(const QuickPayResult&) override {
      EndPayment(Language::PayCancel, &QuickPlatform::NotifyPayCancel);
    }
    void OnExitSuccess() override { QuickSdk::Get().ExitGame(); }

    // The loading screen goes and the hint shows even when no platform is in use; only the
    // outcome's own step needs one.
    void EndPayment(TextKey hint, void (Platform::*outcome)()) {
      Waiting::HideLoading();
      HintUtility::ShowHint(hint());
      if (_platform) (_platform->*outcome)();
    }

    QuickPlatform* _platform = nullptr;
  };

  using Platform::Platform;

  std::string AccountName() const override { return _accountName; }
  std::string ChannelId() const override { return std::to_string(QuickSdk::Get().ChannelType()); }

  void Init() override {
    Platform::Init();
    _sdkListener = &SdkListener::Instance();
    _sdkListener->Init(*this);
    m_playerHooks.Add(PlayerManager::Instance().OnMyPlayerChanged, this, &QuickPlatform::OnMyPlayerChanged);
  }

  void Uninit() override {
    // The hooks go first, so no change of the player reaches the SDK while the platform is being
    // taken down. Init must have run, as it sets _sdkListener.
    m_playerHooks.Clear();
    m_roleHooks.Clear();
    _sdkListener->Uninit();
    Platform::Uninit();
  }

  // The SDK knows its accounts; one that the player switched to in the SDK signs in at once.
  int32_t Login(models::AccountType, const std::string&, const std::string&) override {
    // Emptying the slot makes the switched account good for one sign-in; the Login after that asks
    // the SDK again.
    const std::optional<QuickUserInfo> switched = std::exchange(_switchUserInfo, std::nullopt);
    if (!switched) {
      QuickSdk::Get().Login();
      return EC::Success;
    }
    return SignIn(*switched);
  }

  // Only asks the SDK. The game's own session ends when the SDK answers with OnLogoutSuccess.
  void Logout() override { QuickSdk::Get().Logout(); }

  int32_t AuthenticateRealName(const std::string&, const std::string&) override { return EC::Undefined; }
  int32_t BindThird(models::AccountType) override { return EC::Undefined; }
  int32_t UnbindThird(models::AccountType) override { return EC::Undefined; }

  int32_t AddPayOrder(const std::string& defineName) override {
    return PayController::Instance().AddPayOrder(defineName, "", PayChannel::Undefined);
  }

  // Asks the SDK to exit; the game ends in OnExitSuccess, through ExitGame.
  void Quit() override { QuickSdk::Get().Exit(); }

  void ReportCreateRole() override {
    // Without a player there is no role, and nothing is reported.
    if (_gameRoleInfo) QuickSdk::Get().CreateRole(*_gameRoleInfo);
  }
  void ReportEnterGame() override {
    if (_gameRoleInfo) QuickSdk::Get().EnterGame(*_gameRoleInfo);
  }

 private:
  void DoAddPayOrder(int32_t errorCode, const std::string& defineName, const std::string& rawResult,
                     PayChannel payChannel) override {
    // The lambda holds rawResult by reference, so it may run only while this call lasts.
    PayForGoods(errorCode, defineName, rawResult, payChannel, [&](const GoodsDefine& goods) {
      // A goods price of 600 becomes 6.0. The order is for one item, so the price and the amount
      // are equal.
      const double price = goods.Price / 100.0;
      const QuickOrderInfo order{.GoodsId = goods.PayId,
                                 .GoodsName = goods.DisplayName,
                                 .GoodsDesc = goods.Description,
                                 .Quantifier = Language::GoodsQuantifier(),
                                 .Count = 1,
                                 .Price = price,
                                 .Amount = price,
                                 .CpOrderId = rawResult};
      // An order placed without a player goes out with an empty role.
      QuickSdk::Get().Pay(order, _gameRoleInfo.value_or(QuickGameRoleInfo{}));
    });
  }

  // Hands the SDK's account to the server; a request that cannot be sent is the caller's to show.
  int32_t SignIn(const QuickUserInfo& user) {
    const int32_t code =
        AuthController::Instance().Login(models::AccountType::Default, user.Uid, "", false, user.Token);
    // The failure goes both to the listeners and to the caller. The loading screen and the account
    // name come after this test, so a failed request leaves them as they were.
    if (code != EC::Success) {
      OnLogin(*this, code);
      return code;
    }
    Waiting::ShowWhileLoading();
    _accountName = user.UserName;
    return code;
  }

  void OnMyPlayerChanged(PlayerManager&, const Shared<Player>& player, const Shared<Player>&) {
    // Drops the hooks on the previous player; otherwise its changes would still overwrite the role
    // of the new one.
    m_roleHooks.Clear();
    if (player) {
      // Rebuilds the whole role on any change. It is given a player that exists, so the role is
      // filled by the time it is dereferenced.
      const auto changed = [this](Player& changedPlayer) {
        UpdateGameRoleInfo(&changedPlayer);
        QuickSdk::Get().UpdateRole(*_gameRoleInfo);
      };
      // Diamonds, score and VIP growth come with two numbers that are not needed here; this
      // wrapper drops them. It copies the inner lambda, because the hooks outlive this function.
      const auto changedBy = [changed](Player& changedPlayer, int32_t, int32_t) { changed(changedPlayer); };
      m_roleHooks.Add(player->OnDiamondChanged, this, changedBy);
      m_roleHooks.Add(player->OnMaxScoreChanged, this, changedBy);
      m_roleHooks.Add(player->OnVipGrowthChanged, this, changedBy);
      m_roleHooks.Add(player->OnNickNameChanged, this, changed);
      m_roleHooks.Add(player->OnSexChanged, this, changed);
    }
    // Stores the new player's role, or empties it for none, without telling the SDK; UpdateRole is
    // sent only for the changes hooked above.
    UpdateGameRoleInfo(player.Get());
  }

  // The role as the SDK sees it: none without a player.
  void UpdateGameRoleInfo(const Player* player) {
    _gameRoleInfo = player ? std::optional(RoleOf(*player)) : std::nullopt;
  }

  // Numbers travel as text. A growth or score for which the tables give no item becomes level "0".
  static QuickGameRoleInfo RoleOf(const Player& player) {
    const auto vip = VipLevelManager::Instance().GetItem(player.VipGrowth());
    const auto score = ScoreManager::Instance().GetItem(player.MaxScore());
    return {.ServerName = "Game1",
            .ServerId = "Game1",
            .RoleName = player.NickName(),
            .RoleId = std::to_string(player.UserId()),
            .Balance = std::to_string(player.Diamond()),
            .VipLevel = std::to_string(vip ? vip->Level : 0),
            .RoleLevel = std::to_string(score ? score->ScoreLevel : 0),
            .RoleCreateTime = std::to_string(player.CreateTimestamp()),
            .Gender = Language::GetText(player.Sex() == Sex::Male ? "Male" : "Female"),
            .Power = "0",
            .PartyId = "0",
            .ProfessionId = "0",
            .PartyRoleId = "0"};
  }

  SdkListener* _sdkListener = nullptr;
  std::string _accountName;
  std::optional<QuickUserInfo> _switchUserInfo;  // holds a token: kept in memory only
  // Empty while there is no player.
  std::optional<QuickGameRoleInfo> _gameRoleInfo;
  Subscriptions m_playerHooks;
  // Hooks on the current player, replaced whenever the player changes, while m_playerHooks stay
  // from Init to Uninit.
  Subscriptions m_roleHooks;
};

PLATFORM(QuickPlatform);

}  // namespace
}  // namespace client
