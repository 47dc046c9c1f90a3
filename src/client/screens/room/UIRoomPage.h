#pragma once

#include "client/platform/portal/UITavixGameVip.h"
#include "engine/scene/Component.h"
#include "models/play/Room.h"

namespace client {

class Avatar;
class NicknameLabel;

// One seat of a room.
class UIRoomMember : public Component {
 public:
  void Refresh(const Room& room, const RoomMember& seat, bool iAmOwner);

 private:
  void OnClickInvite();
  void OnClickKick();
  void OnClickAvatar();

  Ref<Node> m_imgOwner;
  Ref<Node> m_imgReady;
  Ref<Node> m_btnKick;
  Ref<Node> m_btnInvite;
  Ref<NicknameLabel> m_labNickName;
  Ref<Avatar> m_Avatar;
  Ref<UITavixGameVip> _tavixGameVip;
  int32_t m_userId = 0;
};

// The seats of one team layout. It shows only while the room has that layout.
class UIRoomPage : public Component {
 public:
  void Refresh(const Room& room, const RoomMember& mySeat);

 private:
  std::vector<Ref<UIRoomMember>> m_Members;  // team by team
  std::string m_Schem;
};

}  // namespace client
