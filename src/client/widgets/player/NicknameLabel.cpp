/*
 * Shows a name with its VIP look, passed in or taken from the signed-in player. ShowMine calls
 * SetVip and RefreshName itself, since Refresh returns at once on a label that follows the player.
 */
#include "client/widgets/player/NicknameLabel.h"

#include "engine/Ui.h"
#include "models/player/Player.h"

namespace client {

COMPONENT(UIVIPIcon, m_labLevel);
COMPONENT(NicknameLabel, m_VIPIcon, _nicknameLabel);

NicknameLabel::NicknameLabel() : PlayerWidget({&Player::NickName, &Player::VipExpiredTimestamp, &Player::VipGrowth}) {}

void UIVIPIcon::Refresh(int32_t level) {
  m_labLevel->SetNumber(level);
  // Level 3 gives tier 0, level 4 tier 1 and level 7 tier 2.
  GetNode().Set("tier", level <= 3 ? 0 : level <= 6 ? 1 : 2);
}

void NicknameLabel::Refresh(const std::string& name, bool isVip, int32_t vipLevel) {
  if (m_bIsSelf) return;
  SetVip(isVip, vipLevel);
  RefreshName(name);
}

void NicknameLabel::SetVip(bool isVip, int32_t vipLevel) {
  GetNode().Set("vip", isVip);
  if (isVip) m_VIPIcon->Refresh(vipLevel);
}

void NicknameLabel::RefreshName(const std::string& name) {
  std::string unbroken;
  // No-break spaces keep a name on one line. Copying byte by byte leaves UTF-8 intact, as no byte
  // of a longer sequence equals a space.
  for (const char c : name) unbroken += c == ' ' ? std::string_view("\u00a0") : std::string_view(&c, 1);
  _nicknameLabel->SetText(unbroken);
}

void NicknameLabel::ShowMine(Player& me) {
  SetVip(me.IsValidVip(), me.VipLevel());
  RefreshName(me.NickName());
}

}  // namespace client
