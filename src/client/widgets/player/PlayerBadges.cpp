/*
 * Shows small facts about a player: sex, presence and likes. The sex and presence widgets map a
 * value straight to a toggle, node or text. The like button also sends a like, and notes the new
 * count in the controller's LikedCounts, which Refresh reads back, so that a row redrawn from
 * older data does not lose it.
 */
#include "client/widgets/player/PlayerBadges.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/social/PlayerController.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "models/account/PlayerInfo.h"
#include "models/player/Player.h"
#include "views/PlayerSpace.h"

namespace client {

COMPONENT(SexToggle);

SexToggle::SexToggle() : PlayerWidget({&Player::Sex}) {}
COMPONENT(PlayerSexIcon, male, female);
COMPONENT(PlayerOnlineIcon);
COMPONENT(PlayerOnlineState, m_labText);
COMPONENT(LikeButton, m_BtnLike, m_labCount, OnClick);

// The toggle has two states, so any value other than Male turns it off.
void SexToggle::Refresh(models::Sex sex) { GetComponent<Toggle>()->SetIsOn(sex == Sex::Male); }

void SexToggle::ShowMine(Player& me) { Refresh(me.Sex()); }

void PlayerSexIcon::SetSex(models::Sex sex) {
  m_sex = sex;
  // Each icon is tested by itself, so a value that is neither hides both.
  male->SetActive(sex == models::Sex::Male);
  female->SetActive(sex == models::Sex::Female);
}

void PlayerOnlineIcon::Refresh(const PlayerInfo& info) {
  // 0 is online and free, 1 offline, 2 in a room or fighting. Offline is tested first and
  // outweighs the other flags.
  GetNode().Set("presence", !info.IsOnline ? 1 : info.InRoom || info.IsFighting ? 2 : 0);
}

void PlayerOnlineState::Refresh(const PlayerInfo& info) {
  // The order decides: a player who is both in a room and fighting reads as gaming.
  m_labText->SetText(!info.IsOnline    ? Language::Offline()
                     : info.IsFighting ? Language::Gaming()
                     : info.InRoom     ? Language::InRoom()
                                       : Language::Online());
}

// Needs a signed-in player, whose own count and likes are read here.
void LikeButton::Refresh(int32_t userId, int32_t count) {
  const Player& me = *PlayerManager::MyPlayer();
  const bool isMine = userId == me.UserId();
  m_UserId = userId;
  const auto& liked = PlayerController::Instance().LikedCounts;
  const auto given = liked.find(userId);
  // For others the larger number wins: with 11 noted after a like, a passed count of 10 shows 11,
  // and one of 15 shows 15.
  m_Count = isMine ? me.LikeCount() : given == liked.end() ? count : std::max(count, given->second);
  m_labCount->SetNumber(m_Count);
  // One's own button stays usable, because its click opens a view instead of sending a like.
  m_BtnLike->SetInteractable(isMine || !me.HasLiked(userId));
  GetNode().Set("mine", isMine);
}

void LikeButton::OnClick() {
  // One's own likes lead to the frames that they earn.
  if (m_UserId == PlayerManager::MyUserId())
    return static_cast<void>(UIViewManager::ShowView(views::UILikeHeadFrameView));
  PlayerController& players = PlayerController::Instance();
  const auto liked = [this, userId = m_UserId] {
    PlayerController::Instance().LikedCounts[userId] = ++m_Count;
    m_labCount->SetNumber(m_Count);
    HintUtility::ShowHint(Language::LikeSuccess());
  };
  // After a refusal the player's own record decides: the button comes back unless that like is
  // already there.
  const auto refused = [this](int32_t) { m_BtnLike->SetInteractable(!PlayerManager::MyPlayer()->HasLiked(m_UserId)); };
  // Disabled as soon as the request is under way, so a second click cannot send it again. Success
  // leaves it disabled.
  if (Request(EnabledScope(), players.OnLike, players.Like(m_UserId), liked, refused))
    m_BtnLike->SetInteractable(false);
}

}  // namespace client
