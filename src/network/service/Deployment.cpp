/*
 * Loads, checks and saves the JSON settings for reaching a server, then hands their key and
 * certificate file to static setters. Load throws on the first fault that it finds, so what it
 * returns has a URL and a key that can be decoded; Install checks nothing again.
 */
#include "network/service/Deployment.h"

#include "common/bytes/TextCodes.h"
#include "common/core/Format.h"
#include "common/records/Describe.h"
#include "common/records/Json.h"
#include "common/util/Files.h"
#include "network/TlsTrust.h"
#include "network/service/NetPackage.h"

namespace network {

JSON_RECORD(Deployment, ServerUrl, NetPackageKey, CaFile);

Deployment Deployment::Load(const std::filesystem::path& file) {
  const auto require = [&](bool condition, std::string_view fault) {
    if (!condition) throw std::invalid_argument(Format("{0} {1}", file, fault));
  };
  const auto text = ReadFile(file);
  require(text.has_value(), "cannot be read");
  Deployment deployment;
  try {
    deployment = ParseJson<Deployment>(*text);
  } catch (const FormatError&) {
    require(false, "is no deployment file");  // the parser's own words could quote the key
  }
  const std::string& key = deployment.NetPackageKey;
  require(!deployment.ServerUrl.empty(), "gives no ServerUrl");
  // Each key byte takes two digits, so 32 bytes make the 64 that the message names. Upper-case
  // digits pass too, as the test runs on a lowered copy.
  require(key.size() == 2 * NetPackage::KeySize && ToLower(key).find_first_not_of("0123456789abcdef") == key.npos,
          "needs a NetPackageKey of 64 hexadecimal digits");
  // An empty CaFile is accepted without a read; a named one must be readable already at this
  // point.
  require(deployment.CaFile.empty() || ReadFile(deployment.CaFile), "names a CaFile that cannot be read");
  return deployment;
}

void Deployment::Save(const std::filesystem::path& file) const {
  WriteFileAtomically(file, ToJsonText(*this, 2) + '\n', FileAccess::OwnerOnly);
}

void Deployment::Install() const {
  NetPackage::SetKey(HexConvert::FromString(NetPackageKey));
  TlsTrust::SetCaFile(CaFile);
}

}  // namespace network
