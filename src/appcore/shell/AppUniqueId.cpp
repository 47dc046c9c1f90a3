#include "appcore/shell/AppUniqueId.h"

#include "common/bytes/TextCodes.h"
#include "common/crypto/SecureRandom.h"
#include "engine/services/CredentialStore.h"
#include "engine/services/StoredSettings.h"

namespace appcore::AppUniqueId {
namespace {

constexpr const char* Key = "AppUniqueId";

}  // namespace

// Kept in the settings and, where a damaged settings file cannot take it away, with the credentials. These are read and
// written only once the keychain has answered, since what is written before would take the place of what it holds.
std::string Value() {
  std::string value = StoredSettings::GetString(Key);
  if (value.empty() && CredentialStore::IsReady()) value = CredentialStore::Get(Key);
  if (value.empty()) {
    value = HexConvert::ToString(SecureRandomBytes(16));
    if (!CredentialStore::IsReady()) return value;  // the keychain may yet hold the one that the settings lost
  }
  SetValue(value);
  return value;
}

void SetValue(const std::string& value) {
  if (value.empty()) return;
  if (CredentialStore::IsReady()) CredentialStore::Set(Key, value);
  StoredSettings::SetString(Key, value);
  StoredSettings::Save();
}

}  // namespace appcore::AppUniqueId
