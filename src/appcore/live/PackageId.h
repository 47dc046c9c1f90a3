/*
 * Joins a platform id and an optional channel into one text and takes such a text apart again.
 */
#pragma once

#include "common/core/Strings.h"

// Names a build by its platform and channel: "7", or "7-abc".
namespace appcore::PackageId {

struct Parsed {
  int32_t PlatformId = 0;
  std::string ChannelId;
};

inline std::string Make(int32_t platformId, const std::string& channelId) {
  return std::to_string(platformId) + (channelId.empty() ? "" : '-' + channelId);
}

// "7" gives platform 7 with an empty channel, and "abc" gives nothing, as its first piece is no
// number.
inline std::optional<Parsed> Parse(std::string_view text) {
  const auto pieces = Split(text, '-');
  const auto platformId = pieces.empty() ? std::nullopt : ParseInt32(pieces[0]);
  if (!platformId) return std::nullopt;
  return Parsed{*platformId, pieces.size() > 1 ? pieces[1] : ""};
}

}  // namespace appcore::PackageId
