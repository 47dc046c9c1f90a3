#pragma once

#include <set>

#include "models/data/Map.h"
#include "models/play/Room.h"
#include "server/core/Session.h"

namespace server {

// A room with its rules. Every change is told to all members, the one who made it too; what is not allowed throws a
// `Refusal`.
class HostedRoom : public Object {
 public:
  HostedRoom(int64_t id, int32_t ownerId, const std::string& schemeName, const std::string& mapName,
             const Shared<RoomOption>& option);

  // The room that the user sits in; empty for none.
  static Shared<HostedRoom> Of(int32_t userId);

  const Shared<Room>& Record() const { return m_room; }
  bool Has(int32_t userId) const { return userId != 0 && m_room->GetMemberByUserId(userId); }
  bool IsOwner(int32_t userId) const { return m_room->Owner()->UserId == userId; }
  // Whether no person is left; robots keep no room open.
  bool IsAbandoned() const { return People().empty(); }
  // Those who are told of its changes: the members but robots.
  std::vector<int32_t> People() const;

  // Members for whom the new layout has no seat are put out.
  void Rebuild(const std::string& schemeName, const std::string& mapName, const Shared<RoomOption>& option);
  void SelectBoard(const std::string& boardName);

  void Invite(int32_t inviterId, int32_t guestId, int32_t unionId, int32_t index);
  bool IsInvited(int32_t inviterId, int32_t guestId) const { return m_invitations.contains({guestId, inviterId}); }
  // Returns whether that guest had been invited by that player.
  bool WithdrawInvitation(int32_t inviterId, int32_t guestId) { return m_invitations.erase({guestId, inviterId}) > 0; }
  // Why the guest cannot come in now, or 0.
  int32_t CheckJoin(int32_t guestId) const;
  // Takes that seat if it is free, else the first that is.
  void Join(int32_t guestId, int32_t unionId, int32_t index);
  void Leave(int32_t userId, bool isKicked);
  void SetReady(int32_t userId, bool isReady);

  // Among the members, with robots in the empty seats.
  void StartFight();
  // As one party, against others.
  void StartMatch();

 private:
  void LayOut(const std::string& schemeName, const Map& map, const RoomOption& option);
  void RequireAllReady() const;
  void ResetReadiness();
  // The owner first, then the other people, then the robots.
  std::vector<int32_t> Members() const;
  bool IsPlaying() const;

  template <class Message>
  void Tell(const Message& message) const {
    for (const int32_t userId : People()) Send(userId, message);
  }

  Shared<Room> m_room = New<Room>();
  std::set<std::pair<int32_t, int32_t>> m_invitations;  // guest and inviter
};

}  // namespace server
