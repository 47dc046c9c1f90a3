#include "client/startup/LiveLanguage.h"

#include "appcore/live/LiveConfiguration.h"
#include "common/records/Json.h"

namespace client {

std::optional<std::string> LiveLanguage::Find(std::string_view key) {
  static const auto table = ParseJson<Dictionary<std::string, List<std::string>>>(ReadLiveResource("LiveLanguage"));
  const List<std::string> texts = table.GetOrDefault(std::string(key));
  const size_t language = LiveConfiguration::Configuration().LiveConfig.LanguageId;
  return language < texts.size() ? std::optional(texts[language]) : std::nullopt;
}

}  // namespace client
