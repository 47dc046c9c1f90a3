#pragma once

#include "client/ui/views/UIBaseView.h"
#include "models/account/PlayerInfo.h"
#include "models/social/friends/Friend.h"

namespace client {

class DivisionStar;
class DivsionIcon;
class DivsionLabel;
class HeadIcon;
class LikeButton;
class NicknameLabel;
class PlayerOnlineIcon;
class PlayerOnlineState;
class PlayerSexIcon;
class ScoreLevelLabel;

// The card of another player: their public profile, and what the signed-in player can do about them.
class UIPlayerInfoView : public UIBaseView {
 public:
  using UIBaseView::Refresh;
  // Asks for the player's profile; the card is drawn when it comes.
  void Refresh(int32_t userId);

 private:
  void DoResetOpening() override;
  void DoOpenStart() override;

  void RefreshUI();
  void RefreshFriendship();
  void RefreshBlock();
  // Whether the change concerns the player shown.
  void RedrawIfShown(const Shared<Friend>& entry);

  void OnClickAddFriend(bool on);
  void OnClickRemoveFriend();
  void OnClickTogBlock(bool on);
  void OnClickFamilyInvite();
  void OnClickChat();
  void OnClickHome();
  void OnClickComplain();
  void OnClickOfflineMessage();

  Ref<HeadIcon> m_HeadIcon;
  Ref<PlayerOnlineIcon> m_POI;
  Ref<PlayerOnlineState> m_labOnline;
  Ref<NicknameLabel> m_NickName;
  Ref<LikeButton> m_btnLike;
  Ref<Label> m_labPlatform;
  Ref<DivisionStar> m_DS;
  Ref<DivsionIcon> m_DI;
  Ref<DivsionLabel> m_labDivsion;
  Ref<ScoreLevelLabel> m_labScoreLevel;
  Ref<Label> m_labFamily;
  Ref<Label> m_labAge;
  Ref<Label> m_labLocation;
  Ref<Label> m_labMemo;
  Ref<PlayerSexIcon> m_sex;
  Ref<Toggle> m_togFriend;
  Ref<Label> m_labFriend;
  Ref<Toggle> m_togBlock;
  Ref<Node> m_btnFamilyInvite;
  Ref<Node> m_btnChat;  // only for a friend who is online
  Ref<Node> m_card;     // hidden until the profile has come

  int32_t m_UserId = 0;
  Shared<PlayerInfo> m_PlayerInfo;
  Subscriptions m_pending;  // the profile that is being asked for
};

}  // namespace client
