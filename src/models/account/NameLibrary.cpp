/*
 * Loads two lists of names and joins a random entry of each into a nickname; `Start` must fill
 * them before `RandName` draws.
 */
#include "models/account/NameLibrary.h"

#include "common/config/ConfigManager.h"
#include "common/random/SafeRandom.h"

namespace models {

void NameLibrary::Start() {
  FirstNames = *ConfigManager::Instance().Get<List<std::string>>("FirstNames.json");
  LastNames = *ConfigManager::Instance().Get<List<std::string>>("LastNames.json");
}

std::string NameLibrary::RandName() const {
  // A statement of its own fixes the order of the two draws, which operands of one `+` would leave
  // open.
  const std::string first = SafeRandom::Instance().Range(FirstNames);
  return first + SafeRandom::Instance().Range(LastNames);
}

}  // namespace models
