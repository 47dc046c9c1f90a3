#pragma once

#include <functional>

#include "common/core/Singleton.h"
#include "models/account/ShareCode.h"

namespace appcore {

// A shared link carries a code that names the sharer. The page behind the link puts it on the visitor's clipboard.
class ShareManager : public Singleton<ShareManager> {
 public:
  // What the clipboard held at the start.
  std::optional<ShareCode> Code;
  // The id of the room that a link to join a room invites into, 0 outside a room; the room's manager installs it.
  std::function<int64_t()> SharedRoomId;

  void Start();
  void Stop() {}

  int32_t SharerId() const { return Code ? Code->SharerId : 0; }
  std::string MakeShareUrl(ShareType type) const;

  static std::string ToString(const ShareCode& code);
  // None for any other text.
  static std::optional<ShareCode> FromString(std::string_view text);
};

}  // namespace appcore
