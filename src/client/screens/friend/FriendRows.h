#pragma once

#include "client/chat/PrivateChatChannel.h"
#include "client/ui/binding/ListAdapter.h"
#include "models/social/friends/Block.h"
#include "models/social/friends/Friend.h"

namespace client {

class HeadIcon;
class NicknameLabel;
class PlayerOnlineIcon;
class PlayerOnlineState;
class PlayerSexIcon;
class UIIntimacyButton;

// What every row of the address book says about a player.
class PlayerRow : public ListAdapterItem {
 protected:
  // When they were last seen is said of an offline player, unless `lastSeen` is false.
  void ShowPlayer(const PlayerInfo& info, bool lastSeen = true);

  int32_t m_UserId = 0;

 private:
  Ref<HeadIcon> _headIcon;
  Ref<NicknameLabel> _nickname;
  Ref<Label> _id;
  Ref<PlayerSexIcon> _sex;
  Ref<PlayerOnlineState> _status;
  Ref<PlayerOnlineIcon> m_POI;
  Ref<Label> _time;
};

// A friend, or someone who asks to be one.
class UIFriendItem : public PlayerRow {
 public:
  // Raised with the friend once the server has his invitation into the player's room.
  Event<int32_t> OnInvited;

  void Refresh(const Shared<Friend>& entry, int index);
  // Whether he was invited already: the invitation then says so, and is not sent again.
  void ShowInvited(bool invited);
  int32_t FriendId() const { return m_friendId; }

 private:
  void OnDestroyed() override { Clean(); }
  void Clean();
  void FollowSession();
  void OnUnreadMsgCountChanged(int32_t unread);
  void OnClickChat();
  void OnClickItem();
  void OnClickPower();
  void OnClickJoinTeam();
  void OnClickAccept();
  void OnClickReject();

  Ref<Button> m_btnInvite;
  Ref<Node> m_btnChat;
  Ref<Node> m_unread;  // with the count of unread lines
  Ref<Button> m_btnPower;
  Ref<Node> m_btnAccept;
  Ref<Node> m_btnReject;
  Ref<UIIntimacyButton> m_intimacy;
  ClientOperatingSystem m_operatingSystem{};
  int32_t m_friendId = 0;
  FriendState m_state{};
  Ref<PrivateChatChannel::FriendSession> m_session;  // whose unread lines the row counts
};

// A player who was found or is recommended.
class UIFriendSearchResultItem : public PlayerRow {
 public:
  void Refresh(const Shared<PlayerInfo>& info, int index);
  void Refresh(const Shared<RecommendPlayerInfo>& recommended, int index);

 private:
  void OnEnabled() override;
  void RefreshButton();
  void OnClickAdd();

  Ref<Label> _labTag;
  Ref<Button> _btnSend;
  Ref<Label> _labAdd;
};

class UIBlockItem : public PlayerRow {
 public:
  void Refresh(const Shared<Block>& entry, int /*index*/) { ShowPlayer(*entry->Info()); }

 private:
  void OnClickItem();
};

}  // namespace client
