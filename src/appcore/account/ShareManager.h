#pragma once

#include "common/core/Singleton.h"
#include "models/account/ShareCode.h"

namespace appcore {

// A shared link carries a code that names the sharer. The page behind the link puts it on the visitor's clipboard.
class ShareManager : public Singleton<ShareManager> {
 public:
  // What the clipboard held at the start.
  std::optional<ShareCode> Code;

  void Start();
  void Stop() {}

  int32_t SharerId() const { return Code ? Code->SharerId : 0; }
  std::string MakeShareUrl(ShareType type) const;

  static std::string ToString(const ShareCode& code);
  // None for any other text.
  static std::optional<ShareCode> FromString(std::string_view text);
};

}  // namespace appcore
