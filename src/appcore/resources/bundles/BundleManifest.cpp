/*
 * Turns a manifest's text into checked bundle records, and later judges downloaded bytes against
 * them. Names and details are two parallel lists, paired by index, and each pair passes through
 * `ReadBundle` before it is returned. The address check stands apart and looks only at the URL's
 * text.
 */
#include "appcore/resources/bundles/BundleManifest.h"

#include <nlohmann/json.hpp>
#include <set>

#include "common/core/Errors.h"
#include "common/core/Format.h"
#include "common/core/Strings.h"
#include "common/crypto/Crc32.h"
#include "common/crypto/Hash.h"
#include "network/web/WebParams.h"

namespace appcore {
namespace {

constexpr std::string_view Digits = "0123456789";

// An empty text fails, so callers need no check of their own for an empty name or port number.
bool IsMadeOf(std::string_view text, std::string_view characters) {
  return !text.empty() && text.find_first_not_of(characters) == text.npos;
}

BundleVerInfo ReadBundle(const nlohmann::json& name, const nlohmann::json& details) {
  BundleVerInfo bundle{name, ToLower(details.at("m_Hash").get<std::string>()), details.at("m_Crc")};
  // With no slash in the set and no leading dot, `..` and `../x` are refused while
  // `UI_main.bundle` passes. Only a copy is lowered; the name keeps its case.
  if (!IsMadeOf(ToLower(bundle.name), "abcdefghijklmnopqrstuvwxyz0123456789_-.") || bundle.name.starts_with('.'))
    throw FormatError("The manifest has a bundle name that is not a plain file name");
  if (bundle.hash.size() != 32 || !IsMadeOf(bundle.hash, "0123456789abcdef"))
    throw FormatError("The manifest's hash of " + bundle.name + " is not 32 hexadecimal digits");
  return bundle;
}

}  // namespace

std::optional<std::string> BundleVerInfo::Mismatch(std::string_view data) const {
  const std::string md5 = Hash::Md5(data);
  const uint32_t actualCrc = Crc32::Compute(AsBytes(data));
  if (md5 == hash && actualCrc == crc) return std::nullopt;
  return Format("expected hash {0} and CRC {1}, got hash {2} and CRC {3} in {4} bytes", hash, crc, md5, actualCrc,
                data.size());
}

std::vector<BundleVerInfo> ParseManifest(std::string_view text) try {
  const auto manifest = nlohmann::json::parse(text);
  const auto &names = manifest.at("m_Keys"), &details = manifest.at("m_Values");
  std::vector<BundleVerInfo> bundles;
  std::set<std::string> seen;
  // Stops at the shorter list: three names with two details give two bundles. The details of a
  // repeated name are not even checked.
  for (size_t i = 0; i < std::min(names.size(), details.size()); ++i)
    if (seen.insert(names.at(i)).second) bundles.push_back(ReadBundle(names.at(i), details.at(i)));
  return bundles;
} catch (const nlohmann::json::exception& failure) {
  throw FormatError(std::string("The manifest is malformed: ") + failure.what());
}

bool IsTrustedResourceUrl(const std::string& url) {
  // The added slash ends the host part even when the URL has no path, so the search below finds an
  // end.
  const std::string address = ToLower(url) + '/';
  if (UrlHelper::IsHttps(url)) return true;
  for (const std::string_view host : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
    if (!address.starts_with(host)) continue;
    // What follows the host must be nothing or a port: `:8080` passes, but `.example`, left over
    // from a longer host name, does not.
    const std::string port = address.substr(host.size(), address.find('/', host.size()) - host.size());
    return port.empty() || (port.starts_with(':') && IsMadeOf(port.substr(1), Digits));
  }
  return false;
}

}  // namespace appcore
