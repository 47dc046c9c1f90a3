/*
 * Draws a room's seats for the scheme that its map uses. A page hides itself unless its m_Schem is
 * the map's scheme; the matching one maps each widget to a team and a seat and lets the widget
 * draw it. Whether the player owns the room is passed down, since it decides which buttons a seat
 * offers.
 */
#include "client/screens/room/UIRoomPage.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/play/RoomManager.h"
#include "client/screens/playerspace/PlayerCards.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/player/Avatar.h"
#include "client/widgets/player/NicknameLabel.h"
#include "models/account/PlayerInfo.h"
#include "models/data/Map.h"
#include "views/Friend.h"

namespace client {

COMPONENT(UIRoomMember, m_imgOwner, m_imgReady, m_btnKick, m_btnInvite, m_labNickName, m_Avatar, _tavixGameVip,
          OnClickInvite, OnClickKick, OnClickAvatar);
COMPONENT(UIRoomPage, m_Members, m_Schem);

void UIRoomMember::Refresh(const Room& room, const RoomMember& seat, bool iAmOwner) {
  const bool isTaken = seat.IsJoined();
  const bool isMine = isTaken && seat.UserId == PlayerManager::MyUserId();
  // Owner and ready marks appear only in Room mode or on team maps.
  const bool hasMarks = isTaken && (room.Map()->GameMode == GameMode::Room || room.Map()->IsTeamMode);
  // Kept for the kick and avatar clicks, which come after this call has ended.
  m_userId = seat.UserId;
  GetNode().Set("taken", isTaken);
  GetNode().Set("mine", isMine);
  m_imgOwner->SetActive(hasMarks && seat.IsOwner);
  m_imgReady->SetActive(hasMarks && seat.State == RoomMemberState::Ready);
  m_btnInvite->SetActive(iAmOwner && !isTaken);
  // Owners can't kick themselves, and an empty seat offers the invitation instead.
  m_btnKick->SetActive(iAmOwner && isTaken && !isMine);
  m_Avatar->SetActive(isTaken);
  m_labNickName->SetActive(isTaken);
  _tavixGameVip->SetActive(isTaken);
  // The lines below read seat.Info, so an empty seat stops here with its player widgets already
  // hidden.
  if (!isTaken) return;
  _tavixGameVip->Refresh(seat.UserId);
  m_Avatar->Refresh(seat.Info->Fashion);
  m_labNickName->Refresh(seat.Info->NickName, seat.Info->IsValidVip(), seat.Info->VipLevel());
  if (isMine && !room.Map()->IsTeamMode) GetNode().SetAsFirstSibling();  // in teams, a place shows the side
}

void UIRoomMember::OnClickInvite() { UIViewManager::ShowView(views::UIFriendView); }

void UIRoomMember::OnClickAvatar() { PlayerCards::ShowPlayer(m_userId); }

void UIRoomMember::OnClickKick() {
  RoomManager& rooms = RoomManager::Instance();
  Request(EnabledScope(), rooms.OnKickout, rooms.Kickout(m_userId), [] {});
}

void UIRoomPage::Refresh(const Room& room, const RoomMember& mySeat) {
  const auto map = room.Map();
  SetActive(map->RoomScheme == m_Schem);
  if (map->RoomScheme != m_Schem) return;

  // A party that goes into matching sees only its own team.
  const bool showsRivals = map->GameMode == GameMode::Room;
  // Looked up only after the scheme matched; it must be above 0, as it divides the places below.
  const int32_t teamSize = RoomSchemeManager::Instance().GetSchemeByName(m_Schem)->MemberCountPerTeam;
  GetNode().Set("showsRivals", showsRivals);
  for (int32_t place = 0; const auto& widget : m_Members) {
    // Widgets run team by team: with teams of 2, place 3 is seat 1 of team 1. Teams and seats both
    // count from 0.
    const auto team = room.GetTeam(place / teamSize);
    const auto seat = team ? team->GetMember(place % teamSize) : nullptr;
    // Widgets beyond the room's teams or seats are hidden, and so are rivals when they aren't
    // shown. An empty seat still counts as a seat and is drawn, so the owner can invite from it.
    const bool isShown = seat && (showsRivals || team->Union == mySeat.Team->Union);
    widget->SetActive(isShown);
    if (isShown) widget->Refresh(room, *seat, mySeat.IsOwner);
    ++place;
  }
}

}  // namespace client
