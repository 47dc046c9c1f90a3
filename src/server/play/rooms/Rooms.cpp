/*
 * Receives the room requests of players, decides who may make them and passes them on to the
 * `HostedRoom` concerned. `m_rooms` holds the open rooms, and a player's room is found by
 * searching their seats, so there is no second index to keep in step. Handlers check first, then
 * ask for the push budget, and only then change something. `Add` and `Join` also take the player
 * out of an earlier room, so a person sits in one at a time. `LeaveAnyRoom` is where rooms without
 * people are dropped.
 */
#include "common/async/MessageLooper.h"
#include "common/timers/Timer.h"
#include "common/util/UserIdHelper.h"
#include "models/play/Search.h"
#include "models/player/Player.h"
#include "serialisation/progression/RaceMessages.h"
#include "serialisation/room/MatchMessages.h"
#include "serialisation/room/RoomMessages.h"
#include "server/core/Store.h"
#include "server/fight/Fights.h"
#include "server/play/contests/Contests.h"
#include "server/play/match/Matching.h"
#include "server/play/rooms/HostedRoom.h"
#include "server/services/Contacts.h"
#include "server/services/Players.h"
#include "server/services/RaceRecords.h"
#include "server/social/ChatPlaces.h"
#include "server/social/PushBudgets.h"
#include "server/social/SocialTuning.h"

namespace server {
namespace {

// The open rooms, and who may ask what of them. A room is entered by a friend's invitation, which robots accept. What a
// room tells its members spends the sender's push budget alone, so that no member's budget holds the room up.
class Rooms : public Feature<Rooms> {
 public:
  void Start() {
    Handle(&Rooms::Add);
    Handle(&Rooms::Restore);
    Handle(&Rooms::Rebuild);
    Handle(&Rooms::SelectBoard);
    Handle(&Rooms::GetRace);
    Handle(&Rooms::Invite);
    Handle(&Rooms::RejectInvite);
    Handle(&Rooms::Join);
    Handle(&Rooms::Leave);
    Handle(&Rooms::Kick);
    Handle(&Rooms::MakeReady);
    Handle(&Rooms::MakeNotReady);
    Handle(&Rooms::StartFight);
    Handle(&Rooms::StartMatch);
    // A lost connection does not empty the seat at once. Coming back removes the timer, and with
    // it the pending departure.
    Sessions::Instance().OnLeft.Add(this, &Rooms::HoldSeat);
    Sessions::Instance().OnEntered.Add(this, [this](Player& player) { m_heldSeats.erase(player.UserId()); });
    // A robot may sit in many rooms, and so is never busy.
    Players::Instance().OnDescribe.Add(
        this, [this](PlayerInfo& info) { info.InRoom = !UserIdHelper::IsRobot(info.UserId) && Find(info.UserId); });
    // No value means that the user is in no room. Unlike `HostedRoom::People`, the list includes
    // robots.
    ChatPlaces::Instance().SetRoom([this](int32_t userId) -> std::optional<std::vector<int32_t>> {
      const auto room = Find(userId);
      if (!room) return std::nullopt;
      std::vector<int32_t> members;
      for (const auto& seat : room->Record()->Seats())
        if (seat && seat->UserId != 0) members.push_back(seat->UserId);
      return members;
    });
  }

 private:
  // `HostedRoom::Of` needs the private `Find`.
  friend class ::server::HostedRoom;

  // For a robot, which may sit in several rooms, this gives just the first. User id 0 is never
  // found, because `Has` rules it out.
  Shared<HostedRoom> Find(int32_t userId) const {
    return FirstThat(m_rooms, [&](const HostedRoom& room) { return room.Has(userId); });
  }

  Shared<HostedRoom> WithId(int64_t roomId) const {
    auto room = FirstThat(m_rooms, [&](const HostedRoom& one) { return one.Record()->Id == roomId; });
    Require(static_cast<bool>(room), EC::NotFoundRoom);
    return room;
  }

  Shared<HostedRoom> RoomOf(const Player& player) const {
    auto room = Find(player.UserId());
    Require(static_cast<bool>(room), EC::NotFoundRoom);
    return room;
  }

  // Two refusals are possible: no room at all, or a room that belongs to someone else.
  Shared<HostedRoom> OwnedBy(const Player& player) const {
    auto room = RoomOf(player);
    Require(room->IsOwner(player.UserId()), EC::IsNotRoomOwner);
    return room;
  }

  // Sitting in a room is no obstacle here, because the callers take the player out of it
  // themselves.
  static void RequireFree(int32_t userId) {
    Require(!Fights::Instance().IsFighting(userId) && !Matching::Instance().IsMatching(userId) &&
            !Contests::Instance().IsRegistered(userId));
  }

  // Does nothing for a user without a room, so callers need not ask first. The last person to go
  // takes the room along, even if robots still sit in it.
  void LeaveAnyRoom(int32_t userId) {
    if (const auto room = Find(userId)) room->Leave(userId, false);
    std::erase_if(m_rooms, [](const auto& room) { return room->IsAbandoned(); });
  }

  void HoldSeat(Player& player) {
    const int32_t userId = player.UserId();
    const auto room = Find(userId);
    if (!room) return;
    // Someone who is away must not count as ready. The owner is skipped, because `SetReady`
    // refuses them.
    if (!room->IsOwner(userId)) room->SetReady(userId, false);
    // Reuses the timer if the user already has one. Entries of a map don't move, so the reference
    // stays valid while others are added.
    Timer& hold = m_heldSeats.try_emplace(userId, TimerType::System, "SeatHold").first->second;
    hold.After(SocialTuning::Get().SeatHoldTime, this, [this, userId] { LeaveAnyRoom(userId); });
  }

  AddRoomRspMsg Add(Player& player, const AddRoomReqMsg& request) {
    RequireFree(player.UserId());
    // Built before the old room is left: if the scheme, map or option is refused, the player keeps
    // their present seat.
    const auto room = New<HostedRoom>(Store::Instance().NextId("Rooms"), player.UserId(), request.SchemeName,
                                      request.MapName, request.Option);
    LeaveAnyRoom(player.UserId());
    // Listed only after the call above. Otherwise `Find` could come upon the new room there, and a
    // player without an earlier one would be taken straight out of it.
    m_rooms.push_back(room);
    return {.Room = room->Record()};
  }

  RestoreRoomRspMsg Restore(Player& player, const RestoreRoomReqMsg&) { return {.Room = RoomOf(player)->Record()}; }

  void Rebuild(Player& player, const RebuildRoomReqMsg& request) {
    const auto room = OwnedBy(player);
    // Comes after the ownership check and before the change, so a refusal here leaves the room as
    // it was.
    PushBudgets::Instance().Require(player.UserId());
    room->Rebuild(request.SchemeName, request.MapName, request.Option);
  }

  void SelectBoard(Player& player, const SelectRoomLineGridFileReqMsg& request) {
    // Choosing a board takes a valid VIP; clearing the choice does not, so an owner whose VIP has
    // run out can still take it back.
    Require(request.LineGridFile.empty() || player.IsValidVip());
    const auto room = OwnedBy(player);
    PushBudgets::Instance().Require(player.UserId());
    room->SelectBoard(request.LineGridFile);
  }

  GetLineGridRaceRspMsg GetRace(Player&, const GetLineGridRaceReqMsg& request) {
    const RaceRecords records = RaceRecords::Of(request.DefinName);
    // Every type other than `Top` is answered with this week's race.
    return {.Type = request.Type, .Race = request.Type == LineGridRaceRankType::Top ? records.Top : records.ThisWeek};
  }

  void Invite(Player& player, const InviteRoomReqMsg& request) {
    // Any member may invite, not just the owner.
    const auto room = RoomOf(player);
    const int32_t guestId = request.InvitedUserId;
    Require(Contacts::Instance().StateOf(player.UserId(), guestId) == FriendState::Normal, EC::FriendNotExists);
    Require(ProfileOf(guestId)->IsOnline, EC::FriendOffline);
    // The guest is named as well, since the invitation is pushed to someone outside the room.
    PushBudgets::Instance().Require(player.UserId(), guestId);
    room->Invite(player.UserId(), guestId, request.Union, request.Index);
    if (!UserIdHelper::IsRobot(guestId)) return;
    MessageLooper::Instance().DelayPost(SocialTuning::Get().RobotAnswerDelay, room.Get(), [&open = *room, request] {
      // Checked again because the room may have filled up or begun to play during the delay. The
      // robot leaves no other room for this one and need not be free, as a person must be in
      // `Join`.
      if (open.CheckJoin(request.InvitedUserId) == EC::Success)
        open.Join(request.InvitedUserId, request.Union, request.Index);
    });
  }

  void RejectInvite(Player& player, const RejectInviteRoomReqMsg& request) {
    const auto room = WithId(request.RoomId);
    // `RejectedUserId` is the one who sent the invitation. Only the invitation between these two
    // is withdrawn; those from other members still let the player in.
    Require(room->IsInvited(request.RejectedUserId, player.UserId()));
    PushBudgets::Instance().Require(player.UserId(), request.RejectedUserId);
    room->WithdrawInvitation(request.RejectedUserId, player.UserId());
    Send(request.RejectedUserId, NotifyRejectedInviteByRoomMsg{New<RoomRejectInviteInfo>(RoomRejectInviteInfo{
                                     player.UserId(), Bounded(player.NickName(), MaxNickNameLength), request.RoomId})});
  }

  JoinRoomRspMsg Join(Player& player, const JoinRoomReqMsg& request) {
    const auto room = WithId(request.RoomId);
    // All checks come before the old room is left, so a refused player loses nothing. This one
    // also turns away somebody who already sits in the room, whom `LeaveAnyRoom` would otherwise
    // take out of it.
    RequireSuccess(room->CheckJoin(player.UserId()));
    RequireFree(player.UserId());
    PushBudgets::Instance().Require(player.UserId());
    LeaveAnyRoom(player.UserId());
    room->Join(player.UserId(), request.Union, request.Index);
    return {.Room = room->Record()};
  }

  // Asks for no push budget, so a player can leave even when theirs is spent.
  void Leave(Player& player, const LeaveRoomReqMsg&) {
    Require(static_cast<bool>(Find(player.UserId())), EC::NotFoundRoom);
    LeaveAnyRoom(player.UserId());
  }

  void Kick(Player& player, const KickoutRoomMemberReqMsg& request) {
    const auto room = OwnedBy(player);
    // Owners cannot put themselves out. The room therefore keeps at least one person, and no
    // abandoned room has to be cleared away afterwards.
    Require(request.KickedoutUserId != player.UserId() && room->Has(request.KickedoutUserId), EC::InvalidArg);
    PushBudgets::Instance().Require(player.UserId());
    room->Leave(request.KickedoutUserId, true);
  }

  void MakeReady(Player& player, const MakeRoomMemberReadyReqMsg&) { SetReady(player, true); }
  void MakeNotReady(Player& player, const MakeRoomMemberNotReadyReqMsg&) { SetReady(player, false); }
  // An owner passes the checks here but is refused by the room, since their readiness is fixed.
  void SetReady(const Player& player, bool isReady) {
    const auto room = RoomOf(player);
    PushBudgets::Instance().Require(player.UserId());
    room->SetReady(player.UserId(), isReady);
  }
  void StartFight(Player& player, const StartRoomFightReqMsg&) {
    const auto room = OwnedBy(player);
    PushBudgets::Instance().Require(player.UserId());
    // The room itself checks that everyone is ready and nobody is playing; only ownership and the
    // budget are settled here.
    room->StartFight();
  }
  void StartMatch(Player& player, const StartFightMatchReqMsg&) {
    const auto room = OwnedBy(player);
    PushBudgets::Instance().Require(player.UserId());
    room->StartMatch();
  }

  std::vector<Shared<HostedRoom>> m_rooms;
  // An entry is made when someone with a seat disconnects and removed when they enter again.
  std::map<int32_t, Timer> m_heldSeats;  // by user id
};
FEATURE(Rooms);

}  // namespace

// Defined here because `Rooms` is in an unnamed namespace and cannot be reached from other source
// files.
Shared<HostedRoom> HostedRoom::Of(int32_t userId) { return Rooms::Instance().Find(userId); }

}  // namespace server
