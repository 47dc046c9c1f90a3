/*
 * Reads the two starting records from JSON texts in the package.
 */
#include "appcore/live/LiveConfiguration.h"

#include "common/records/Describe.h"
#include "common/records/Json.h"
#include "engine/assets/Resources.h"

namespace appcore {

JSON_RECORD(LiveConfig, PlatformId, LanguageId, ServerUrl);

// Both texts are parsed on the first call only. If that throws, the static stays unset and the
// next call tries again. All callers share one mutable record, so a changed address holds for
// later readers.
LiveConfiguration& LiveConfiguration::Configuration() {
  static LiveConfiguration configuration{ParseJson<appcore::LiveConfig>(ReadLiveResource("LiveConfig")),
                                         ParseJson<models::ClientConfig>(ReadLiveResource("ClientConfig"))};
  return configuration;
}

std::string ReadLiveResource(const std::string& name) {
  Resources::MountPackage();
  auto text = Resources::Read("Live/" + name);
  if (!text) throw std::runtime_error("The package lacks Live/" + name);
  return std::move(*text);
}

}  // namespace appcore
