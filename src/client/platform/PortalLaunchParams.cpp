/*
 * Reads each portal's sign-in values from the single argument after its option, a list of
 * key=value pieces. Both readers cut the text with Pairs and pick the fields by key; they differ
 * in separator, in decoding and in what a missing option gives.
 */
#include "client/platform/PortalLaunchParams.h"

#include "client/platform/CmdLineArgsParser.h"
#include "common/records/Describe.h"
#include "common/records/Json.h"
#include "network/web/WebParams.h"

namespace client {
namespace {

// Only a piece with exactly one "=" counts, and of two equal keys the later.
std::map<std::string, String> Pairs(const std::string& text, char separator, const WebParams::ValueCodec& decode = {}) {
  std::map<std::string, String> pairs;
  for (const std::string& piece : Split(text, separator)) {
    const auto parts = Split(piece, '=');
    // Decoding comes after both splits, so an encoded separator stays in its value: a=1%3D2 gives
    // 1=2 under a. Keys are not decoded.
    if (parts.size() == 2) pairs[parts[0]] = decode ? decode(parts[1]) : parts[1];
  }
  return pairs;
}

}  // namespace

JSON_RECORD(PCVexmoorLoginParams, UserName, Time, Flag, Cm, Site, ServerId, Account);

std::optional<PCVexmoorLoginParams> PCVexmoorLoginParams::FromCommandLine() {
  const std::string text = CmdLineArgsParser::GetOptionValue(Option);
  if (text.empty()) return std::nullopt;
  auto pairs = Pairs(text, '&', UrlHelper::FormDecode);
  // The values fill the fields by position, so this order must follow the declaration.
  return {{pairs["username"], pairs["time"], pairs["flag"], pairs["cm"], pairs["site"], pairs["serverid"],
           pairs["account"]}};
}

std::string PCVexmoorLoginParams::ToJson() const { return ToJsonText(*this); }

TavixGameHallOpenParams TavixGameHallOpenParams::FromCommandLine() {
  // Without the option the text is empty, no pair is found and all four fields are absent.
  auto pairs = Pairs(CmdLineArgsParser::GetOptionValue(Option), ',');
  return {pairs["ID"], pairs["Key"], pairs["PfKey"], pairs["PROCPARA"]};
}

}  // namespace client
