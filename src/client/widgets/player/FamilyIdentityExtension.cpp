/*
 * Turns a family identity into its title, using its number as an index into a configured list.
 */
#include "client/widgets/player/FamilyIdentityExtension.h"

#include "common/config/ConfigManager.h"

namespace client {

std::string FamilyIdentityExtension::GetDisplayName(models::FamilyIdentity identity) {
  const auto names = ConfigManager::Instance().Get<List<std::string>>("FamilyIdentityDisplayName.json");
  const auto index = static_cast<int64_t>(identity);
  // With 4 names, 0 to 3 are valid; the signed comparison also turns away negative numbers.
  return index >= 0 && index < std::ssize(*names) ? (*names)[static_cast<size_t>(index)] : std::string();
}

}  // namespace client
