#pragma once

#include "common/records/Record.h"

namespace models {
class PlayerCard;
}

namespace models::PlayerHeadFrameHelper {

// A player's `HeadFrame` text is the plain name of a frame, or these two names as JSON.
struct HeadFrameSetting {
  String HeadFrame;
  String HeadDisguise;
};

// Both are empty for broken JSON.
HeadFrameSetting GetHeadFrame(const std::string& settingJson);
void SetHeadFrame(PlayerCard& player, const String& headFrame, const String& disguise);

}  // namespace models::PlayerHeadFrameHelper
