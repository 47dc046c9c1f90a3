/*
 * Turns a share code into text that fits in a link and back again: MessagePack, then Base64, then
 * form encoding, with the same steps undone in reverse when reading.
 */
#include "appcore/account/ShareManager.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/live/LiveController.h"
#include "common/core/Format.h"
#include "common/util/UnixTimestamp.h"
#include "engine/services/Desktop.h"
#include "network/web/WebParams.h"
#include "serialisation/codec/MessagePackSerializer.h"

namespace appcore {

void ShareManager::Start() { Code = FromString(Desktop::ClipboardText()); }

std::string ShareManager::MakeShareUrl(ShareType type) const {
  ShareCode code{ShareCode::DefaultSign, UnixTimestamp::Now(), type, PlayerManager::MyUserId()};
  // Other kinds of share, and a client where no room's manager has installed the function, leave
  // the room id at its default.
  if (type == ShareType::JoinRoom && SharedRoomId) code.RoomId = SharedRoomId();
  return Format(LiveController::Instance().ClientConfig.ShareUrl, ToString(code));
}

std::string ShareManager::ToString(const ShareCode& code) {
  return UrlHelper::FormEncode(Base64::Encode(MessagePackSerializer::Serialize(code)));
}

std::optional<ShareCode> ShareManager::FromString(std::string_view text) {
  try {
    auto code = MessagePackSerializer::Deserialize<ShareCode>(Base64::Decode(UrlHelper::FormDecode(text)));
    // Text that happens to decode is still refused unless it carries the expected sign.
    if (code.Sign == ShareCode::DefaultSign) return code;
  } catch (const std::exception&) {
    // A clipboard may hold anything.
  }
  return std::nullopt;
}

}  // namespace appcore
