#pragma once

#include "common/config/Define.h"

namespace models {

struct BuffDefine : Define {
  std::string SpriteAtlas;
  std::string Icon;
  int32_t Duration{};           // in seconds
  bool IsDurationOverlapped{};  // whether repeated grants add up
};

// A benefit that a player holds until it expires on the server's clock.
class Buff : public SyncRecord {
 public:
  OBSERVED(String, DefineName);
  OBSERVED(DateTime, ExpiredTime);  // local; sets the timestamp, but does not follow it
  OBSERVED(int64_t, ExpiredTimestamp);

  Shared<BuffDefine> Define() const;
  // A buff is still valid during the second of its expiry.
  bool IsExpired() const;
  // In seconds.
  int64_t RemainingTime() const;

  static void Describe(Rules<Buff>& rules);
};

}  // namespace models
