#pragma once

#include <filesystem>
#include <string>

#include "common/core/Namespaces.h"

namespace network {

// What a client needs to reach one deployment of the game. The file holds a key, and is for its owner alone.
struct Deployment {
  std::string ServerUrl;      // the template of the configuration's URL
  std::string NetPackageKey;  // 64 hexadecimal digits
  std::string CaFile;         // an extra certificate to trust, if any

  // Throws with one line that names the file and its fault.
  static Deployment Load(const std::filesystem::path& file);
  void Save(const std::filesystem::path& file) const;
  // Gives the key to the packages, and the certificate to every TLS client.
  void Install() const;

  bool operator==(const Deployment&) const = default;
};

}  // namespace network
