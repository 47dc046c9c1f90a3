#pragma once

#include "client/widgets/player/PlayerWidget.h"

namespace client {

// The badge with a VIP's level. Its colour changes at levels 4 and 7.
class UIVIPIcon : public Component {
 public:
  void Refresh(int32_t level);

 private:
  Ref<Label> m_labLevel;
};

// A player's name; a VIP's has its own colour, and the badge.
class NicknameLabel : public PlayerWidget {
 public:
  NicknameLabel();

  // Ignored by a label that follows the signed-in player.
  void Refresh(const std::string& name, bool isVip, int32_t vipLevel);
  void SetVip(bool isVip, int32_t vipLevel);
  void RefreshName(const std::string& name);

 private:
  void ShowMine(Player& me) override;

  Ref<UIVIPIcon> m_VIPIcon;
  Ref<Label> _nicknameLabel;
};

}  // namespace client
