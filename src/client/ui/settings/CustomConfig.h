#pragma once

#include "common/core/Event.h"

namespace client {

// One integer of the device's stored settings: read as `setting()`, written as `setting.Set(value)`. A write is saved
// at once, and announced even when nothing changed.
template <class T>
struct StoredSetting {
  const char* Key;
  int32_t Default;
  void (*Announce)(T) = nullptr;
  bool AnyPositiveIsOn = false;  // else a switch is on only at 1

  T operator()() const;
  void Set(T value) const;
};

// The player's settings.
namespace CustomConfig {

inline Event<float> OnMusicVolumeChange;
inline Event<float> OnSoundVolumeChange;
inline Event<bool> OnEffectChanged;
inline Event<bool> OnMissionHintBubbleChanged;
inline Event<bool> OnRealtimeShadowChangedEvent;
inline Event<int32_t> OnQualityLevelChangedEvent;
inline Event<bool> OnFullScreenChangedEvent;
// The server has answered `ToggleGeo`; passes what holds now.
inline Event<bool> OnGeoPrivilegeChangedEvent;

extern const StoredSetting<int32_t> MusicVolume;
extern const StoredSetting<int32_t> SoundVolume;
extern const StoredSetting<bool> Effect;  // trails fly from cleared cells
extern const StoredSetting<bool> RealtimeShadow;
extern const StoredSetting<bool> MissionHintBubble;
extern const StoredSetting<bool> PingHint;
extern const StoredSetting<int32_t> QualityLevel;
extern const StoredSetting<bool> FullScreen;
extern const StoredSetting<bool> AutoChooseTargetPlayer;

// Whether the player shares their location, which the server keeps. False while nobody is signed in.
bool Geo();
// Asks the server for the opposite, and returns the request's code.
int32_t ToggleGeo();

// Lets the next request to quit through without the question. It is not stored.
inline bool QuietQuit = false;

}  // namespace CustomConfig
}  // namespace client
