/*
 * Keeps a parsed copy of the settings text on the player's card. Settings() fills the copy on
 * first use, callers change it in place, and Save sends all of it as JSON. Dropping the copy is
 * how changes are undone: the next Settings() parses the card again.
 */
#include "client/ui/settings/PlayerSettings.h"

#include "appcore/managers/social/PlayerController.h"
#include "client/ui/dialogs/Requests.h"
#include "common/core/log/Logger.h"
#include "common/records/Describe.h"
#include "common/records/Json.h"
#include "models/account/PlayerCard.h"

namespace client {

JSON_RECORD(PlayerSettings::Setting, CompetitionMapUnlocked, GuidePassed, GuideComplete, CurrentGuideName,
            PlayedStoryLine, ClickedNames, HasSetOldHandOrFresh, IsOldHand);

namespace {

PlayerSettings::Setting Parse(std::string_view text) {
  Shared<PlayerSettings::Setting> parsed;
  // Blank or unreadable text leaves `parsed` null, which gives the defaults below instead of an
  // error for the caller.
  if (!Trim(text).empty()) TryAndLog([&] { parsed = ParseJson<Shared<PlayerSettings::Setting>>(text); });
  PlayerSettings::Setting setting = parsed ? *parsed : PlayerSettings::Setting();
  for (PlayerSettings::Names* names : {&setting.GuideComplete, &setting.PlayedStoryLine, &setting.ClickedNames}) {
    if (names->IsAbsent()) names->clear();  // so that it is written as [], not as null
  }
  return setting;
}

}  // namespace

bool PlayerSettings::Contains(const Names& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

bool PlayerSettings::Add(Names& names, const std::string& name) {
  // Keeps each name single; a caller can use the false result to skip a needless Save.
  if (Contains(names, name)) return false;
  names.push_back(name);
  return true;
}

void PlayerSettings::Init() {
  PlayerSettings* self = &Instance();
  self->m_settings.reset();
  PlayerManager::Instance().OnMyPlayerChanged.Add(self, [self] { self->m_settings.reset(); });
  PlayerController::Instance().OnModifySettings.Add(self, [self](int32_t errorCode) {
    // A failed save drops the local changes along with the rest of the copy.
    if (!ToastUnlessSuccess(errorCode)) self->m_settings.reset();
  });
}

PlayerSettings::Setting& PlayerSettings::Settings() {
  auto& settings = Instance().m_settings;
  // With no copy yet, this needs a signed-in player, since the card is read without a check.
  if (!settings) settings = Parse(PlayerManager::MyCard()->Settings());
  return *settings;
}

void PlayerSettings::Save() {
  const auto& settings = Instance().m_settings;
  // Without a copy nothing can have been changed, so nothing is sent.
  if (settings) ToastUnlessSuccess(PlayerController::Instance().ModifySettings(ToJsonText(*settings)));
}

}  // namespace client
