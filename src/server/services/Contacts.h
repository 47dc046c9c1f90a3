#pragma once

#include "common/core/Singleton.h"
#include "models/social/friends/Friend.h"

namespace server {

struct ContactBook {
  Dictionary<int32_t, FriendState> Friends;
  List<int32_t> Blocks;
};

// Who is whose friend, and who has blocked whom. Every change is saved; telling the players is up to the caller. A
// book is kept in memory while its owner's record is.
class Contacts : public Singleton<Contacts> {
 public:
  Contacts();

  const ContactBook& Of(int32_t userId) { return Load(userId); }
  // `Undefined` between strangers.
  FriendState StateOf(int32_t userId, int32_t otherId) { return Of(userId).Friends.GetOrDefault(otherId); }
  int32_t Count(int32_t userId, FriendState state);
  bool HasBlocked(int32_t userId, int32_t otherId) { return Of(userId).Blocks.Contains(otherId); }

  // Also sets the other's side to match. `Undefined` makes them strangers.
  void SetState(int32_t userId, int32_t otherId, FriendState state);
  void SetBlocked(int32_t userId, int32_t otherId, bool isBlocked);

 private:
  ContactBook& Load(int32_t userId);
  void SetSide(int32_t userId, int32_t otherId, FriendState state);
  void Save(int32_t userId);

  std::map<int32_t, ContactBook> m_books;
};

// The public profile of a user who exists.
Shared<PlayerInfo> ProfileOf(int32_t userId);

}  // namespace server
