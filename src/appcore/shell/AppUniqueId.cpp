#include "appcore/shell/AppUniqueId.h"

#include "common/bytes/TextCodes.h"
#include "common/crypto/SecureRandom.h"
#include "engine/services/StoredSettings.h"

namespace appcore::AppUniqueId {
namespace {

constexpr const char* Key = "AppUniqueId";

}  // namespace

std::string Value() {
  if (StoredSettings::GetString(Key).empty()) SetValue(HexConvert::ToString(SecureRandomBytes(16)));
  return StoredSettings::GetString(Key);
}

void SetValue(const std::string& value) {
  if (value.empty()) return;
  StoredSettings::SetString(Key, value);
  StoredSettings::Save();
}

}  // namespace appcore::AppUniqueId
