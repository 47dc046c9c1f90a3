/*
 * Draws a player's head from separate parts: icon, frame, disguise and the platform's badge. The
 * Refresh overloads share their arguments out among the methods for the parts, which look names up
 * in the config tables. A photo takes longer: a placeholder stands in until the image controller's
 * event brings the file. The badge and the opening of a player go through installed hooks, and are
 * skipped while there is none.
 */
#include "client/widgets/player/HeadIcon.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/social/ImageController.h"
#include "client/ui/Views.h"
#include "common/config/DefineManager.h"
#include "engine/services/Picture.h"
#include "models/cosmetics/Disguise.h"
#include "models/cosmetics/HeadDecoration.h"
#include "models/cosmetics/HeadIconDefine.h"
#include "models/cosmetics/PlayerHeadFrameHelper.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"

namespace client {

namespace {

// A longer icon setting skips the tables and is parsed as it stands; a longer fashion name counts
// as unknown.
constexpr size_t LongestIconDefineName = 30;
constexpr const char* Placeholder = "touxiang1";

SpriteRef HeadSprite(const std::string& name) {
  return SpriteAtlasHelper::GetSprite(SpriteAtlasHelper::PlayerHeadIcon, name);
}

// What another player wears may be newer than our tables, which is no error.
template <class T>
Shared<T> KnownDefine(const std::string& name) {
  // Asking IsDefine first means that GetDefine is never called with a name the tables lack.
  const auto& defines = DefineManager::Instance();
  return defines.IsDefine(name) ? defines.GetDefine<T>(name) : nullptr;
}

HeadIcon::BadgeHook& InstalledBadge() {
  static HeadIcon::BadgeHook hook;
  return hook;
}

PlayerHeadIcon::ShowPlayerHook& InstalledShowPlayer() {
  static PlayerHeadIcon::ShowPlayerHook hook;
  return hook;
}

}  // namespace

COMPONENT(HeadIcon, systemHeadIcon, customHeadIcon, headFrame, headDisguise, _tavixGameVip, OnClickEvent, OnClick);

HeadIcon::HeadIcon() : PlayerWidget({&Player::HeadIcon, &Player::HeadFrame}) {}
COMPONENT(PlayerHeadIcon);

bool HeadIcon::InstallBadge(BadgeHook hook) {
  InstalledBadge() = std::move(hook);
  return true;
}

bool PlayerHeadIcon::InstallShowPlayer(ShowPlayerHook hook) {
  InstalledShowPlayer() = std::move(hook);
  return true;
}

// Of the two overloads this one records the user id, which UserId() and a click on a list head
// rely on. Its last argument holds frame and disguise in one setting.
void HeadIcon::Refresh(int32_t userId, const std::string& headIcon, const std::string& headFrameSetting) {
  m_userId = userId;
  RefreshHeadIcon(headIcon);
  RefreshHeadFrameSetting(headFrameSetting);
  if (const BadgeHook& badge = InstalledBadge()) badge(*_tavixGameVip, userId);
}

// Takes frame and disguise as separate names, and leaves the user id and the badge as they were.
void HeadIcon::Refresh(const std::string& headIcon, const std::string& headFrameName,
                       const std::string& headDisguiseName) {
  RefreshHeadIcon(headIcon);
  RefreshHeadFrame(headFrameName);
  RefreshHeadDisguise(headDisguiseName);
}

void HeadIcon::RefreshHeadIcon(const std::string& headIcon) {
  // A name in the tables is replaced by its define's icon before parsing; anything else, such as a
  // photo's name, is parsed directly.
  const auto define = headIcon.size() <= LongestIconDefineName ? KnownDefine<HeadIconDefine>(headIcon) : nullptr;
  const auto [name, isPhoto] = HeadIconHelper::Parse(define ? define->Icon : headIcon);
  // A reused head may still show the photo of an earlier player, so the system image comes back
  // first, whatever the new icon is.
  customHeadIcon->SetActive(false);
  systemHeadIcon->SetActive(true);
  systemHeadIcon->SetSprite(HeadSprite(isPhoto || name.empty() ? Placeholder : name));
  // Must come before the new fetch: a photo still on its way for the previous icon would otherwise
  // land on this head.
  m_awaitingPhoto.Clear();
  if (isPhoto) FetchPhoto(ImageController::GetSmallImageName(name));
}

// On success the photo takes the place of the system image; on failure the placeholder stays and a
// hint appears.
void HeadIcon::FetchPhoto(const std::string& fileName) {
  auto& images = ImageController::Instance();
  m_awaitingPhoto.Add(images.OnGetImageSuccess, this, [this, fileName](const std::string& name, const Bytes& bytes) {
    // The event can announce a file that another head asked for, so the name decides.
    if (name != fileName) return;
    systemHeadIcon->SetActive(false);
    customHeadIcon->SetActive(true);
    customHeadIcon->SetPicture(Picture::Decode(bytes));
  });
  m_awaitingPhoto.Add(images.OnGetImageFail, this, [fileName](const std::string& name) {
    if (name == fileName) HintUtility::ShowHint(Language::DownladFileFail(name));
  });
  // Asked for only after both handlers are in place, so that an answer given during the call
  // itself is heard too.
  images.GetImage(fileName);
}

void HeadIcon::RefreshHeadFrame(const std::string& name) {
  auto define = KnownDefine<HeadFrameDefine>(name);
  // The default frame has to be in the tables, as there is no further fallback.
  if (!define) define = KnownDefine<HeadFrameDefine>(Misc::Get()->DefaultHeadFrame);
  headFrame->SetSprite(HeadSprite(define->Icon));
}

void HeadIcon::RefreshHeadDisguise(const std::string& name) {
  const auto define = KnownDefine<HeadDisguiseDefine>(name);
  // Unlike the frame, a disguise has no default: without a define its image is hidden.
  headDisguise->SetActive(static_cast<bool>(define));
  if (define) headDisguise->SetSprite(HeadSprite(define->Icon));
}

void HeadIcon::RefreshHeadFrameSetting(const std::string& setting) {
  const auto names = PlayerHeadFrameHelper::GetHeadFrame(setting);
  RefreshHeadFrame(names.HeadFrame);
  RefreshHeadDisguise(names.HeadDisguise);
}

void HeadIcon::ShowRole(const PlayerInfo& player) {
  // The ordinary head is drawn in full first. That sets the id, frame and badge, and leaves a
  // complete picture if the fashion turns out to be unknown.
  Refresh(player.UserId, player.HeadIcon, player.HeadFrame);
  const std::string& fashion = player.Fashion;
  const auto role = fashion.size() <= LongestIconDefineName ? KnownDefine<DisguiseDefine>(fashion) : nullptr;
  if (!role) return;
  // The Refresh above may have begun to fetch a photo, which on arrival would cover the role's
  // face.
  m_awaitingPhoto.Clear();
  customHeadIcon->SetActive(false);
  systemHeadIcon->SetActive(true);
  systemHeadIcon->SetSprite(SpriteAtlasHelper::GetSprite(role->SpriteAtlas, role->Icon));
}

void HeadIcon::ShowMine(Player& me) { Refresh(me.UserId(), me.HeadIcon(), me.HeadFrame()); }

void PlayerHeadIcon::SetPlayerHeadIcon(int32_t userId, const std::string& headIcon, const std::string& headFrameSetting,
                                       bool canClick) {
  GetNode().Set("canClick", canClick);
  Refresh(userId, headIcon, headFrameSetting);
}

void PlayerHeadIcon::OnClick() {
  // The base raises OnClickEvent, so its listeners run before the player is opened.
  HeadIcon::OnClick();
  // A head that follows the signed-in player asks for the current id instead of the one stored at
  // the last Refresh.
  if (const ShowPlayerHook& show = InstalledShowPlayer()) show(m_bIsSelf ? PlayerManager::MyUserId() : UserId());
}

}  // namespace client
