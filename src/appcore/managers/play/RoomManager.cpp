/*
 * Keeps the room the player is in as a local copy that the server's messages change. Successful
 * answers to adding, joining and restoring, and the rebuild notice, bring a whole room through
 * `InitRoom`; the other notices change a seat or the chosen file in it. Requests alone change
 * nothing here. `SeatOf` and `SeatAt` return null when there is no room or no such seat, and the
 * handlers using them then drop the notice without an event. A room is given up only through
 * `RemoveRoom`, which raises one event before and one after.
 */
#include "appcore/managers/play/RoomManager.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/account/ShareManager.h"
#include "appcore/managers/social/BlockManager.h"
#include "models/data/Map.h"
#include "models/data/boards/LineGridFileDefine.h"
#include "models/player/Player.h"

namespace appcore {

namespace {

// The files of the player's best range that suit the room's scheme.
Shared<LineGridRange> UnlockedRange(const Player& player, const Room& room) {
  const auto& ranges = LineGridRangeManager::Instance();
  if (ranges.Ranges().empty()) return nullptr;
  // A valid VIP gets the last range in the table whatever the score; others get the one their
  // highest score unlocks.
  const Shared<LineGridRange> source =
      player.IsValidVip() ? ranges.Ranges().back() : ranges.GetUnlockedRange(player.MaxScore());
  if (!source) return nullptr;
  // The filtered files go into a new range, because `source` belongs to the shared table and must
  // keep its full list.
  auto unlocked = New<LineGridRange>();
  unlocked->Score = source->Score;
  const auto map = room.Map();
  for (const auto& file : source->LineGridFiles) {
    const auto define = DefineManager::Instance().GetDefine<LineGridFileDefine>(file);
    // A file without a define is left out. If the room has no map, the result is a range without
    // files, not null.
    if (map && define && define->Schemes.Contains(map->RoomScheme)) unlocked->LineGridFiles.push_back(file);
  }
  return unlocked;
}

}  // namespace

void RoomManager::Start() {
  // The room is looked up at each call, so the id follows later changes; 0 stands for no room.
  ShareManager::Instance().SharedRoomId = [] {
    const Shared<models::Room>& room = Instance().Room;
    return room ? room->Id : 0;
  };
  Handle(&RoomManager::HandleAddRoomRspMsg);
  Handle(&RoomManager::HandleJoinRoomRspMsg);
  Handle(&RoomManager::HandleRestoreRoomRspMsg);
  // Relayed answers leave the room as it is. Leaving, readiness and moves, for example, take
  // effect when the notices handled below arrive.
  Relay<RebuildRoomRspMsg>(OnRebuildRoom);
  Relay<LeaveRoomRspMsg>(OnLeaveRoom);
  Relay<KickoutRoomMemberRspMsg>(OnKickout);
  Relay<MakeRoomMemberReadyRspMsg>(OnMakeReady);
  Relay<MakeRoomMemberNotReadyRspMsg>(OnMakeNotReady);
  Relay<InviteRoomRspMsg>(OnInvite);
  Relay<MoveToRoomMemberRspMsg>(OnMoveTo);
  Relay<StartRoomFightRspMsg>(OnStartFight);
  Relay<RejectInviteRoomRspMsg>(OnRejectInvite);
  Relay<SelectRoomLineGridFileRspMsg>(OnSelectLineGridFile);

  Handle(&RoomManager::HandleNotifyRebuildRoomMsg);
  Handle(&RoomManager::HandleNotifyJoinRoomMsg);
  Handle(&RoomManager::HandleNotifyLeaveRoomMsg);
  Handle(&RoomManager::HandleNotifyMakeRoomMemberReadyMsg);
  Handle(&RoomManager::HandleNotifyMakeRoomMemberNotReadyMsg);
  Handle(&RoomManager::HandleNotifyInvitedByRoomMsg);
  Handle(&RoomManager::HandleNotifyMoveToRoomMemberMsg);
  Handle(&RoomManager::HandleNotifyRoomMemberInfoChangedMsg);
  Handle(&RoomManager::HandleNotifySelectRoomLineGridFileMsg);
  Relay<NotifyRejectedInviteByRoomMsg>(OnNotifyRejectedInviteBy, &NotifyRejectedInviteByRoomMsg::Info);
  Follow(PlayerManager::Instance().OnMyPlayerChanged, &RoomManager::MyPlayerChanged);
}

void RoomManager::MyPlayerChanged(PlayerManager&, const Shared<Player>& player, const Shared<Player>& old) {
  // The room belongs to the former user; a new player object for the same user keeps it.
  if (Room && PlayerManager::IsAnotherUser(player, old)) RemoveRoom();
}

int32_t RoomManager::AddRoom(const std::string& schemeName, const std::string& mapName, Shared<RoomOption> option) {
  return SendRequest(AddRoomReqMsg{schemeName, mapName, std::move(option)});
}

int32_t RoomManager::RebuildRoom(const std::string& schemeName, const std::string& mapName, Shared<RoomOption> option) {
  return SendRequest(RebuildRoomReqMsg{schemeName, mapName, std::move(option)});
}

int32_t RoomManager::JoinRoom(int64_t roomId, int32_t unionId, int32_t index) {
  return SendRequest(JoinRoomReqMsg{roomId, unionId, index});
}

// The room is still held after this call and after its answer; the leave notice for the player's
// own id removes it.
int32_t RoomManager::LeaveRoom() { return SendRequest(LeaveRoomReqMsg{}); }

int32_t RoomManager::Kickout(int32_t userId) { return SendRequest(KickoutRoomMemberReqMsg{userId}); }

int32_t RoomManager::MakeReady() { return SendRequest(MakeRoomMemberReadyReqMsg{}); }

int32_t RoomManager::MakeNotReady() { return SendRequest(MakeRoomMemberNotReadyReqMsg{}); }

int32_t RoomManager::Invite(int32_t userId, int32_t unionId, int32_t index) {
  return SendRequest(InviteRoomReqMsg{userId, unionId, index});
}

int32_t RoomManager::MoveTo(int32_t unionId, int32_t index) {
  return SendRequest(MoveToRoomMemberReqMsg{unionId, index});
}

int32_t RoomManager::RestoreRoom() { return SendRequest(RestoreRoomReqMsg{}); }

int32_t RoomManager::StartFight() { return SendRequest(StartRoomFightReqMsg{}); }

int32_t RoomManager::RejectInvite(int32_t inviterUserId, int64_t roomId) {
  return SendRequest(RejectInviteRoomReqMsg{inviterUserId, roomId});
}

int32_t RoomManager::SelectLineGridFile(const std::string& lineGridFile) {
  return SendRequest(SelectRoomLineGridFileReqMsg{lineGridFile});
}

void RoomManager::HandleAddRoomRspMsg(const AddRoomRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) InitRoom(answer.Room);
  OnAddRoom(*this, answer.ErrorCode);
}

void RoomManager::HandleJoinRoomRspMsg(const JoinRoomRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) InitRoom(answer.Room);
  OnJoinRoom(*this, answer.ErrorCode);
}

void RoomManager::HandleRestoreRoomRspMsg(const RestoreRoomRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) {
    InitRoom(answer.Room);
  } else if (Room) {
    // Any failed restore drops the room, with the removal events raised before `OnRestoreRoom`.
    RemoveRoom();  // it ended while the connection was down
  }
  OnRestoreRoom(*this, answer.ErrorCode);
}

void RoomManager::HandleNotifyRebuildRoomMsg(const NotifyRebuildRoomMsg& notice) {
  InitRoom(notice.Room);
  OnNotifyRebuildRoom(*this);
}

void RoomManager::HandleNotifyJoinRoomMsg(const NotifyJoinRoomMsg& notice) {
  // The notice fills a seat that the room already has, found by its position, because the
  // newcomer's id is not on any seat yet.
  const auto seat = SeatAt(notice.TeamIndex, notice.MemberIndex);
  if (!seat) return;
  seat->UserId = notice.UserId;
  seat->Info = notice.Info;
  seat->IsOwner = notice.IsOwner;
  seat->State = notice.State;
  OnNotifyJoinRoom(*this, seat);
}

void RoomManager::HandleNotifyLeaveRoomMsg(const NotifyLeaveRoomMsg& notice) {
  const auto seat = SeatOf(notice.UserId);
  if (!seat) return;
  // This event comes while the seat still holds the member, so listeners can read who is going.
  // The later one gets only the id, since the seat is empty by then.
  OnNotifyBeforeLeaveRoom(*this, seat, notice.Kickedout);
  seat->Clear();
  // An owner id above 0 names the owner from now on, who also counts as ready. If user 7 leaves
  // and the notice names 9, the seat of 9 becomes owner and ready; with 0 no seat is changed.
  if (const auto owner = notice.OwnerUserId > 0 ? SeatOf(notice.OwnerUserId) : nullptr) {
    owner->IsOwner = true;
    owner->State = RoomMemberState::Ready;
  }
  OnNotifyAfterLeaveRoom(*this, notice.UserId, notice.Kickedout);
  // The player's own leaving ends the local room even if others remain in it. A seat was found
  // above, so there was a room to read.
  if (Room->IsEmpty() || notice.UserId == PlayerManager::MyUserId()) RemoveRoom();
}

void RoomManager::HandleNotifyMakeRoomMemberReadyMsg(const NotifyMakeRoomMemberReadyMsg& notice) {
  SetState(notice.UserId, RoomMemberState::Ready, OnNotifyMakeReady);
}

void RoomManager::HandleNotifyMakeRoomMemberNotReadyMsg(const NotifyMakeRoomMemberNotReadyMsg& notice) {
  SetState(notice.UserId, RoomMemberState::NotReady, OnNotifyMakeNotReady);
}

void RoomManager::HandleNotifyInvitedByRoomMsg(const NotifyInvitedByRoomMsg& notice) {
  // An invitation from a blocked user is dropped without an event, and no rejection is sent from
  // here.
  if (notice.Info && !BlockManager::IsBlocked(notice.Info->UserId)) OnNotifyInvitedBy(*this, notice.Info);
}

void RoomManager::HandleNotifyMoveToRoomMemberMsg(const NotifyMoveToRoomMemberMsg& notice) {
  const auto from = SeatAt(notice.FromTeamIndex, notice.FromMemberIndex);
  const auto to = SeatAt(notice.ToTeamIndex, notice.ToMemberIndex);
  if (!from || !to) return;
  // Copying a seat onto itself and then clearing it would erase the member, so a move to the same
  // seat only raises the event.
  if (from != to) {
    to->CopyFrom(*from);
    from->Clear();
  }
  OnNotifyMoveTo(*this, from, to);
}

void RoomManager::HandleNotifyRoomMemberInfoChangedMsg(const NotifyRoomMemberInfoChangedMsg& notice) {
  const auto seat = SeatOf(notice.UserId);
  if (!seat) return;
  seat->Info = notice.Info;
  OnNotifyMemberInfoChanged(*this, seat);
}

void RoomManager::HandleNotifySelectRoomLineGridFileMsg(const NotifySelectRoomLineGridFileMsg& notice) {
  // Without a room there is nothing to store, yet the event is still raised.
  if (Room) Room->LineGridFile = notice.LineGridFile;
  OnNotifySelectLineGridFile(*this);
}

void RoomManager::InitRoom(const Shared<models::Room>& room) {
  // A success without a room in it leaves the present one untouched.
  if (!room) return;
  room->Init();
  Room = room;
  // This must follow the assignment, because it looks up the player's seat in `Room`.
  RefreshUnlockedLineGridRange();
}

void RoomManager::RefreshUnlockedLineGridRange() {
  const auto player = PlayerManager::MyPlayer();
  const auto seat = player ? SeatOf(player->UserId()) : nullptr;
  // Only the owner has a range; for anyone else it is emptied. A seat is found only when there is
  // a room, which is why `Room` can be dereferenced here.
  UnlockedLineGridRange = seat && seat->IsOwner ? UnlockedRange(*player, *Room) : nullptr;
}

void RoomManager::RemoveRoom() {
  // Listeners of the first event can still read the room and the range; those of the second find
  // both empty.
  OnNotifyBeforeRemoveRoom(*this);
  Room.Reset();
  UnlockedLineGridRange.Reset();
  OnNotifyAfterRemoveRoom(*this);
}

void RoomManager::SetState(int32_t userId, RoomMemberState state, const Notice<Seat>& event) {
  const auto seat = SeatOf(userId);
  if (!seat) return;
  // The state is stored before the event, which the caller chooses, so one path serves both ready
  // and not ready.
  seat->State = state;
  event(*this, seat);
}

Shared<RoomMember> RoomManager::SeatOf(int32_t userId) const {
  return Room ? Room->GetMemberByUserId(userId) : nullptr;
}

Shared<RoomMember> RoomManager::SeatAt(int32_t teamIndex, int32_t memberIndex) const {
  // Having no room is an ordinary case and is not logged, unlike a position that the room lacks.
  if (!Room) return nullptr;
  // The team index is checked before the team is read: in a room of two teams, team 2 fails at
  // once and its members are never looked at.
  if (Room->Teams.HasIndex(teamIndex) && Room->Teams[teamIndex]->Members.HasIndex(memberIndex))
    return Room->Teams[teamIndex]->Members[memberIndex];
  Logger::LogWarning("The room has no seat {0} in team {1}", memberIndex, teamIndex);
  return nullptr;
}

}  // namespace appcore
