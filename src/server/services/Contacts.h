#pragma once

#include <map>
#include <vector>

#include "common/core/Singleton.h"
#include "models/social/friends/Friend.h"

namespace server {

struct ContactBook {
  Dictionary<int32_t, FriendState> Friends;
  List<int32_t> Blocks;
};

// Who is whose friend, and who has blocked whom. Every change is saved; telling the players is up to the caller. A
// book is kept in memory while its owner's record is. Any other, such as a robot's or that of someone whom another
// writes to, is read for the work that asks for it and let go once that work is done, so that what strangers ask about
// does not stay.
class Contacts : public Singleton<Contacts> {
 public:
  Contacts();

  // How many books are in memory now.
  size_t Held() const { return m_books.size(); }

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
  void LetPassingGo();

  std::map<int32_t, ContactBook> m_books;
  std::vector<int32_t> m_passing;  // books read for the work under way, whose owners' records were not held
};

// The public profile of a user who exists.
Shared<PlayerInfo> ProfileOf(int32_t userId);

}  // namespace server
