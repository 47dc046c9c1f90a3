/*
 * Reads and writes a player's frame and head disguise, which share one text. Writing produces
 * JSON, while reading also accepts a plain frame name.
 */
#include "models/cosmetics/PlayerHeadFrameHelper.h"

#include "common/records/Describe.h"
#include "common/records/Json.h"
#include "models/account/PlayerCard.h"

namespace models::PlayerHeadFrameHelper {

JSON_RECORD(HeadFrameSetting, HeadFrame, HeadDisguise);

HeadFrameSetting GetHeadFrame(const std::string& settingJson) {
  // Text without both braces is taken whole as the frame, with no disguise; empty text gives two
  // empty names.
  if (!settingJson.starts_with('{') || !settingJson.ends_with('}')) return {settingJson, ""};
  try {
    return ParseJson<HeadFrameSetting>(settingJson);
  } catch (const FormatError&) {
    return {"", ""};
  }
}

void SetHeadFrame(PlayerCard& player, const String& headFrame, const String& disguise) {
  player.HeadFrame.Set(ToJsonText(HeadFrameSetting{headFrame, disguise}));
}

}  // namespace models::PlayerHeadFrameHelper
