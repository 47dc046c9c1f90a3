/*
 * Connects the settings widgets to CustomConfig in both directions and shows which account is
 * signed in. On opening, a view copies the stored values into its controls and subscribes to
 * change events for as long as it is open; the On...Change handlers carry the player's input back
 * to the config. The full view also offers account linking to guests, and a successful link from
 * either source hides that offer and rewrites the account line.
 */
#include <cctype>

#include "appcore/account/AuthController.h"
#include "appcore/account/PlayerManager.h"
#include "appcore/platform/PlatformManager.h"
#include "client/screens/settings/SettingsTexts.h"
#include "client/ui/Views.h"
#include "client/ui/settings/CustomConfig.h"
#include "models/account/PlayerCard.h"
#include "models/account/Telephone.h"

namespace client {

// What both settings views have. A control that follows its setting is moved silently, so it writes nothing back.
class UIBaseSettingView : public UIBaseView {
 protected:
  void DoOpenStart() override {
    UIBaseView::DoOpenStart();
    FollowVolume(m_sound, CustomConfig::SoundVolume(), CustomConfig::OnSoundVolumeChange);
    FollowVolume(m_music, CustomConfig::MusicVolume(), CustomConfig::OnMusicVolumeChange);
    Follow(m_fullScreen, CustomConfig::FullScreen(), CustomConfig::OnFullScreenChangedEvent);
  }

  // The value is copied once for the opening, and the event keeps the toggle in step after that,
  // so a change made elsewhere shows while the view is open.
  void Follow(Ref<Toggle> toggle, bool on, Event<bool>& changed) {
    toggle->SetIsOnWithoutNotify(on);
    WhileOpen(changed, toggle.Get(), &Toggle::SetIsOnWithoutNotify);
  }

 private:
  // The event carries a float, so it can't go straight to the toggle as in Follow. A change to
  // 0.95 shows as on, one to 0.5 as off.
  void FollowVolume(Ref<Toggle> toggle, int32_t volume, Event<float>& changed) {
    toggle->SetIsOnWithoutNotify(volume == 1);
    WhileOpen(changed, this, [toggle](float now) { toggle->SetIsOnWithoutNotify(now >= 0.9f); });
  }

  // The bool stands for the volume: on becomes 1, the value that FollowVolume takes for on when
  // the view opens.
  void OnSoundValueChange(bool on) { CustomConfig::SoundVolume.Set(on); }
  void OnMusicValueChange(bool on) { CustomConfig::MusicVolume.Set(on); }
  void OnFullScreenChange(bool on) { CustomConfig::FullScreen.Set(on); }

  Ref<Toggle> m_sound;
  Ref<Toggle> m_music;
  Ref<Toggle> m_fullScreen;
};

// The settings inside an adventure level.
class UIMiniSettingView : public UIBaseSettingView {
  void DoOpenStart() override {
    UIBaseSettingView::DoOpenStart();
    Follow(m_geo, CustomConfig::Geo(), CustomConfig::OnGeoPrivilegeChangedEvent);
  }

  void OnGeoChange() {
    // This change can be refused, and by then the toggle has already moved, so it is put back to
    // what the config holds.
    if (CustomConfig::ToggleGeo() != EC::Success) m_geo->SetIsOnWithoutNotify(CustomConfig::Geo());
  }

  Ref<Toggle> m_geo;
};

class UISettingView : public UIBaseSettingView {
  void DoOpenStart() override {
    UIBaseSettingView::DoOpenStart();
    m_MissionHintBubble->SetIsOnWithoutNotify(CustomConfig::MissionHintBubble());
    m_PingHint->SetIsOnWithoutNotify(CustomConfig::PingHint());
    Follow(m_effect, CustomConfig::Effect(), CustomConfig::OnEffectChanged);
    // The options come before the value that selects one. Their order has to match the numbering
    // of the quality levels, because the level is used as the dropdown's value unmapped, here and
    // in OnQualityLevelChange.
    m_quality->SetOptions({Language::QualityLow(), Language::QualityMedium(), Language::QualityHigh()});
    m_quality->SetValueWithoutNotify(CustomConfig::QualityLevel());
    WhileOpen(CustomConfig::OnQualityLevelChangedEvent, m_quality.Get(), &Dropdown::SetValueWithoutNotify);

    m_btnBindAccount->SetActive(AuthController::Instance().IsAnyGuest());
    // Linking brings no gift of its own: the phone on the profile does, once.
    const bool isGiftToCome = PlayerManager::MyCard() && PlayerManager::MyCard()->Mobile().empty();
    m_linkWhy->SetText(isGiftToCome ? Language::LinkKeepsProgressAndGift() : Language::LinkKeepsProgress());
    m_accountInfo->SetText(AccountLine());
    WhileOpen(PlatformManager::CurrentPlatform().OnBindThird, this, &UISettingView::OnBound);
    WhileOpen(AuthController::Instance().OnBindMobile, this, &UISettingView::OnBound);
  }

  // The order of the cases matters: a specific account type wins, then guest, then a readable
  // phone number, and last the raw account name under a general label.
  static std::string AccountLine() {
    const IPlatform& platform = PlatformManager::CurrentPlatform();
    const AuthController& auth = AuthController::Instance();
    const auto signedInBy = [&](const std::string& way) { return Language::SignInBy(way, platform.AccountName()); };
    if (platform.AccountType() != AccountType::Default)
      return signedInBy(Language::GetText(EnumName(platform.AccountType())));
    // The guest test depends on the platform: with a third-party login IsAnyGuest decides,
    // otherwise IsGuest alone.
    if (platform.IsThirdLogin() ? auth.IsAnyGuest() : auth.IsGuest) return Language::SignInByGuest();
    // A name can be a phone number where there is no third-party login, or where Mobile is among
    // the types that can be bound.
    const bool byNumber =
        !platform.IsThirdLogin() || std::ranges::count(platform.BindableThirdAccountTypes(), AccountType::Mobile) > 0;
    if (const std::string phone = Telephone::Readable(platform.AccountName()); byNumber && !phone.empty())
      return Language::SignInBy(Language::MobileNumber(), phone);
    // An account may be made with a name instead of a phone number.
    const bool isNumber = std::ranges::all_of(
        platform.AccountName(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '+'; });
    return signedInBy(byNumber && isNumber ? Language::MobileNumber() : Language::Channel());
  }

  void OnBound(int32_t errorCode) {
    // A failed link leaves the button in place for another try.
    if (errorCode != EC::Success) return;
    m_btnBindAccount->SetActive(false);
    m_accountInfo->SetText(AccountLine());
  }

  void OnMissionHintBubble(bool on) { CustomConfig::MissionHintBubble.Set(on); }
  void OnPingHintBubble(bool on) { CustomConfig::PingHint.Set(on); }
  void OnEffectChange(bool on) { CustomConfig::Effect.Set(on); }
  void OnQualityLevelChange(int32_t level) { CustomConfig::QualityLevel.Set(level); }
  void OnClickOpen(const std::string& viewName) {
    // A name that ViewName doesn't know opens nothing.
    if (const auto name = ViewName::Find(viewName)) UIViewManager::ShowView(*name);
  }
  void OnClickQuit() { PlatformManager::CurrentPlatform().Quit(); }
  // A guest's password lives on this device alone, and signing out forgets it.
  void OnClickLogout() {
    // Other accounts sign out at once; for a guest, Logout runs only from the dialog's callback.
    if (!AuthController::Instance().IsAnyGuest()) return PlatformManager::CurrentPlatform().Logout();
    ConfirmDialogView::Ask(Language::GuestSignOutWarning(), this, [] { PlatformManager::CurrentPlatform().Logout(); });
  }

  Ref<Toggle> m_MissionHintBubble;
  Ref<Toggle> m_PingHint;
  Ref<Toggle> m_effect;
  Ref<Dropdown> m_quality;
  Ref<Node> m_btnBindAccount;
  Ref<Label> m_linkWhy;
  Ref<Label> m_accountInfo;
};

COMPONENT(UIBaseSettingView, m_sound, m_music, m_fullScreen, OnSoundValueChange, OnMusicValueChange,
          OnFullScreenChange);
COMPONENT(UIMiniSettingView, m_geo, OnGeoChange);
COMPONENT(UISettingView, m_MissionHintBubble, m_PingHint, m_effect, m_quality, m_btnBindAccount, m_linkWhy,
          m_accountInfo, OnMissionHintBubble, OnPingHintBubble, OnEffectChange, OnQualityLevelChange, OnClickOpen,
          OnClickQuit, OnClickLogout);

}  // namespace client
