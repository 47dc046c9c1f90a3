#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/core/Namespaces.h"

namespace appcore {

inline constexpr std::string_view ManifestFileName = "manifest.json";

// One version of one bundle. Its name and hash are safe to use as path segments.
struct BundleVerInfo {
  std::string name;
  std::string hash;  // the MD5 of the bundle, in lower case
  uint32_t crc = 0;

  bool Matches(std::string_view data) const { return !Mismatch(data); }
  // What differs, for the log: the expected hash and CRC, and those and the size of the data.
  std::optional<std::string> Mismatch(std::string_view data) const;
  bool operator==(const BundleVerInfo&) const = default;
};

// The bundles in order; of a repeated name, the first. Throws `FormatError` for a text that is no manifest, a name that
// is not one plain path segment, or a hash that is not 32 hexadecimal digits.
std::vector<BundleVerInfo> ParseManifest(std::string_view text);

// Bundles hold code, so their manifest must come over validated TLS or from this machine.
bool IsTrustedResourceUrl(const std::string& url);

}  // namespace appcore
