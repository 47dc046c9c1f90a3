/*
 * Draws the badge from the profile that the hall platform holds for a user. Refresh by id draws
 * what is known now, which also makes the platform ask for an unknown profile, and the
 * subscription from OnEnabled draws again when the answer comes. When the current platform is not
 * the hall, the badge is switched off.
 */
#include "client/platform/portal/UITavixGameVip.h"

#include "appcore/platform/PlatformManager.h"
#include "client/widgets/player/HeadIcon.h"
#include "engine/scene/Binding.h"

namespace client {

COMPONENT(UITavixGameVip, _vipLevelSprites, _vipSuperLevelSprites, _vipLevel, _yearVip);

namespace {

ITavixGameHallPlatform* Hall() { return PlatformManager::CurrentAs<ITavixGameHallPlatform>(); }

// The picture of a level, or none for a level that the pictures do not name.
std::string SpriteOf(const std::vector<std::string>& sprites, int32_t level) {
  // With three pictures, levels 0 to 2 give one and level 3 gives none.
  if (level < 0 || static_cast<size_t>(level) >= sprites.size()) return {};
  return sprites[static_cast<size_t>(level)];
}

// A player's head shows the hall's badge of that player.
[[maybe_unused]] const bool installed = HeadIcon::InstallBadge(
    [](Node& badge, int32_t userId) { badge.GetComponentInChildren<UITavixGameVip>(true)->Refresh(userId); });

}  // namespace

void UITavixGameVip::Refresh(int32_t userId) {
  _userId = userId;
  // An earlier call without a hall may have switched the component off.
  SetActive(true);
  if (ITavixGameHallPlatform* hall = Hall())
    Refresh(*hall->GetTavixUserInfo(userId));
  else
    SetActive(false);
}

void UITavixGameVip::Refresh(const TavixUserInfo& info) {
  if (!info.IsValid || !(info.IsVip || info.IsSuperVip)) return Show(false);
  Show(true);
  // The higher club's pictures win when both flags are set.
  const std::string sprite = SpriteOf(info.IsSuperVip ? _vipSuperLevelSprites : _vipLevelSprites, info.VipLevel);
  _vipLevel->SetActive(!sprite.empty());
  if (!sprite.empty()) _vipLevel->SetSprite({.Name = sprite});
  _yearVip->SetActive(info.IsYearVip);
}

void UITavixGameVip::Show(bool shown) {
  _vipLevel->SetActive(shown);
  _yearVip->SetActive(shown);
}

void UITavixGameVip::OnEnabled() {
  ITavixGameHallPlatform* hall = Hall();
  if (!hall) return;
  WhileEnabled(hall->OnGetTavixUserInfo, this, [this](const TavixUserInfo& info) {
    // The event tells of every player's profile, so others are passed over.
    if (info.UserId == _userId) Refresh(info);
  });
}

}  // namespace client
