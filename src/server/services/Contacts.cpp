#include "server/services/Contacts.h"

#include "common/async/MessageLooper.h"
#include "common/core/Format.h"
#include "common/records/Describe.h"
#include "server/core/Store.h"
#include "server/services/Players.h"

namespace server {

namespace {

constexpr std::string_view ContactsKind = "Contacts";

FriendState Mirrored(FriendState state) {
  if (state == FriendState::RequestAdd) return FriendState::ExpectAdd;
  return state == FriendState::ExpectAdd ? FriendState::RequestAdd : state;
}

}  // namespace

RECORD(ContactBook, Friends, Blocks);

Contacts::Contacts() {
  Players::Instance().OnLetGo.Add(this, [this](int32_t userId) { m_books.erase(userId); });
}

int32_t Contacts::Count(int32_t userId, FriendState state) {
  return static_cast<int32_t>(
      std::ranges::count_if(Of(userId).Friends, [&](const auto& entry) { return entry.second == state; }));
}

void Contacts::SetState(int32_t userId, int32_t otherId, FriendState state) {
  SetSide(userId, otherId, state);
  SetSide(otherId, userId, Mirrored(state));
}

void Contacts::SetBlocked(int32_t userId, int32_t otherId, bool isBlocked) {
  List<int32_t>& blocks = Load(userId).Blocks;
  std::erase(blocks, otherId);
  if (isBlocked) blocks.push_back(otherId);
  Save(userId);
}

// A book that is let go stays valid until the work that asked for it has returned, however many others it reads.
ContactBook& Contacts::Load(int32_t userId) {
  const auto [entry, isNew] = m_books.try_emplace(userId);
  if (isNew) {
    entry->second = Store::Instance().Load<ContactBook>(ContactsKind, ToText(userId)).value_or(ContactBook{});
    if (!Players::Instance().HoldsPerson(userId)) {
      m_passing.push_back(userId);
      MessageLooper::Instance().Post(this, &Contacts::LetPassingGo, "LetContactsGo");
    }
  }
  return entry->second;
}

// A book whose owner's record has been read meanwhile stays with it, until it is let go.
void Contacts::LetPassingGo() {
  for (const int32_t userId : std::exchange(m_passing, {}))
    if (!Players::Instance().HoldsPerson(userId)) m_books.erase(userId);
}

void Contacts::SetSide(int32_t userId, int32_t otherId, FriendState state) {
  if (state == FriendState::Undefined)
    Load(userId).Friends.erase(otherId);
  else
    Load(userId).Friends[otherId] = state;
  Save(userId);
}

void Contacts::Save(int32_t userId) { Store::Instance().Save(ContactsKind, ToText(userId), Of(userId)); }

Shared<PlayerInfo> ProfileOf(int32_t userId) { return Players::Instance().InfoOf(*Players::Instance().Find(userId)); }

}  // namespace server
