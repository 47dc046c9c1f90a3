#pragma once

#include "models/account/ClientConfig.h"

namespace appcore {

// What a package is built with.
struct LiveConfig {
  int32_t PlatformId{};
  int32_t LanguageId{};
  // Where the client configuration is: {0} platform id, {1} channel, {2} system, {3} version, {4} installation id.
  std::string ServerUrl;
};

// The two records that the client starts from, before the live-operations service has answered.
struct LiveConfiguration {
  appcore::LiveConfig LiveConfig;
  models::ClientConfig ClientConfig;

  // The package's own, read on first use. The launch puts its deployment's address here.
  static LiveConfiguration& Configuration();
};

// The text of a resource in the package's folder "Live". Throws when it is missing.
std::string ReadLiveResource(const std::string& name);

}  // namespace appcore
