#pragma once

#include "common/records/Record.h"
#include "models/account/PlayerInfo.h"

namespace models {

// "Request": the list's owner has asked. "Expect": the other side waits for the owner's answer.
enum class FriendState : int32_t { Undefined, Normal, RequestAdd, ExpectAdd };

enum class FriendRelationState : int32_t { Undefined, Normal, RequestMake, ExpectMake };

enum class FriendRelation : int32_t { Friend, Lover, Spouse, Brother, Buddie, Count };

// An entry of a friend list: a friendship, or a request for one.
class Friend : public ObservableRecord {
 public:
  OBSERVED(int32_t, UserId);  // the list's owner
  OBSERVED(int32_t, FriendId);
  OBSERVED(FriendState, State);
  OBSERVED(String, Remark, "");
  OBSERVED(DateTime, AddTime);
  OBSERVED(FriendRelation, Relation);
  OBSERVED(FriendRelation, PendingRelation);
  OBSERVED(FriendRelationState, RelationState);
  OBSERVED(int32_t, Intimacy);
  OBSERVED(Shared<PlayerInfo>, Info);

  // These do not travel.
  OBSERVED(int32_t, DailyIntimacy);
  OBSERVED(DateTime, DailyIntimacyTime);

  int32_t DbHashCode() const { return UserId(); }
  bool CheckRelation(FriendRelation relation) const { return State() == FriendState::Normal && Relation() == relation; }

  static void Describe(Rules<Friend>& rules);
};

// The power exchanged with one friend since the last reset.
class FriendPowerRecord : public SyncRecord {
 public:
  OBSERVED(int32_t, FriendId);
  OBSERVED(int32_t, GivenPower);
  OBSERVED(int32_t, AcceptablePower);
  OBSERVED(int32_t, AcceptedPower);

  bool CanGivePower() const { return GivenPower() < 1; }
  bool CanAcceptPower() const { return AcceptablePower() >= 1 && AcceptedPower() < 1; }

  static void Describe(Rules<FriendPowerRecord>& rules);
};

// Marks a player who was liked since the last reset.
class LikeLimit : public SyncRecord {
 public:
  OBSERVED(int32_t, TargetId);

  static void Describe(Rules<LikeLimit>& rules);
};

}  // namespace models
