#pragma once

#include "common/records/Record.h"

namespace models {

enum class ShareType : int32_t { Normal, JoinRoom };

// What a shared link carries.
struct ShareCode {
  String Sign;
  int64_t Timestamp{};
  ShareType Type{};
  int32_t SharerId{};
  int64_t RoomId{};  // 0 unless it invites into a room

  // Tells a code from other text on the clipboard; it is no secret.
  static constexpr const char* DefaultSign = "TWNPTH";
};

}  // namespace models
