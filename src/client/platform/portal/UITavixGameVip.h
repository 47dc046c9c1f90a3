#pragma once

#include <string>
#include <vector>

#include "client/platform/portal/ITavixGameHallPlatform.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Image.h"

namespace client {

// The game hall's club badge beside a player: their club level, and a mark for a yearly member. It shows only on the
// game hall, and redraws when the hall tells about the player.
class UITavixGameVip : public Component {
 public:
  void Refresh(int32_t userId);
  void Refresh(const TavixUserInfo& info);
  void Show(bool shown);

 private:
  void OnEnabled() override;

  std::vector<std::string> _vipLevelSprites;       // by club level; an empty entry names none
  std::vector<std::string> _vipSuperLevelSprites;  // the same, for the higher club
  Ref<Image> _vipLevel;
  Ref<Node> _yearVip;
  int32_t _userId = 0;
};

}  // namespace client
