/*
 * Binds each setting to its storage key, its default and the event that reports a write. Reads go
 * to the stored integers each time, so no copy here can grow stale. The location switch differs:
 * its state comes from the player's card, and a change goes through a server request.
 */
#include "client/ui/settings/CustomConfig.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/social/PlayerController.h"
#include "client/ui/hints/HintUtility.h"
#include "engine/services/StoredSettings.h"
#include "models/account/PlayerCard.h"

namespace client {

template <class T>
T StoredSetting<T>::operator()() const {
  const int32_t stored = StoredSettings::GetInt(Key, Default);
  // A stored 2 is on with AnyPositiveIsOn and off without it.
  if constexpr (std::is_same_v<T, bool>) return AnyPositiveIsOn ? stored > 0 : stored == 1;
  return stored;
}

template <class T>
void StoredSetting<T>::Set(T value) const {
  StoredSettings::SetInt(Key, value);
  StoredSettings::Save();
  // Announced after the write, so a listener that reads the setting again gets the new value.
  if (Announce) Announce(value);
}

template struct StoredSetting<bool>;
template struct StoredSetting<int32_t>;

namespace CustomConfig {

// Captures nothing, so it converts to the plain function pointer in Announce; an integer volume
// becomes the float of its event here.
template <auto& event>
static constexpr auto Raise = [](auto value) { event(value); };

const StoredSetting<int32_t> MusicVolume{"MusicVolume", 1, Raise<OnMusicVolumeChange>};
const StoredSetting<int32_t> SoundVolume{"SoundVolume", 1, Raise<OnSoundVolumeChange>};
const StoredSetting<bool> Effect{"Destroy_Piece_Effect", 1, Raise<OnEffectChanged>};
const StoredSetting<bool> RealtimeShadow{"RealtimeShadow", 1, Raise<OnRealtimeShadowChangedEvent>};
const StoredSetting<bool> MissionHintBubble{
    .Key = "MissionHintBubble", .Default = 1, .Announce = Raise<OnMissionHintBubbleChanged>, .AnyPositiveIsOn = true};
const StoredSetting<bool> PingHint{.Key = "PingHint", .Default = 1, .AnyPositiveIsOn = true};
const StoredSetting<int32_t> QualityLevel{"QUALITY_LEVEL", 2, Raise<OnQualityLevelChangedEvent>};
const StoredSetting<bool> FullScreen{"full_screen", 0, Raise<OnFullScreenChangedEvent>};
const StoredSetting<bool> AutoChooseTargetPlayer{"AUTO_CHOOSE_TARGET_PLAYER", 1};

bool Geo() { return PlayerManager::MyCard() && PlayerManager::MyCard()->EnabledGeoLocation(); }

int32_t ToggleGeo() {
  // Static, because the answer arrives after this function has returned. Clearing it first keeps a
  // second toggle from handling one answer twice.
  static Subscriptions answer;
  answer.Clear();
  answer.Add(PlayerController::Instance().OnModifyEnabledGeoLocation, &answer, [](int32_t errorCode) {
    // Raised on failure too, so that a switch already flipped on screen can return to the state
    // that holds.
    OnGeoPrivilegeChangedEvent(Geo());
    HintUtility::ShowHintAtErrorCode(errorCode);
  });
  return PlayerController::Instance().ModifyEnabledGeoLocation(!Geo());
}

}  // namespace CustomConfig
}  // namespace client
