#pragma once

#include "common/core/Singleton.h"
#include "common/records/Record.h"

namespace client {

// The choices that follow the account from device to device. The server keeps them as a JSON text in the player's
// record. Change `Settings()` and then `Save`; a refused save is forgotten.
class PlayerSettings : public Singleton<PlayerSettings> {
 public:
  // A JSON array that holds each name once.
  using Names = List<std::string>;

  struct Setting {
    bool CompetitionMapUnlocked{};
    bool GuidePassed{};
    Names GuideComplete;
    String CurrentGuideName;
    Names PlayedStoryLine;
    Names ClickedNames;  // the one-time hints that have been seen
    bool HasSetOldHandOrFresh{};
    bool IsOldHand{};  // skips the guided fight
  };

  // Returns whether the name is new.
  static bool Add(Names& names, const std::string& name);
  static bool Contains(const Names& names, const std::string& name);

  static void Init();
  static void UnInit() { Instance().EndLife(); }

  // Do not keep it: it is read anew when the player changes.
  static Setting& Settings();
  static void Save();

 private:
  std::optional<Setting> m_settings;
};

}  // namespace client
