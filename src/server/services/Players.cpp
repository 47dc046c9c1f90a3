#include "server/services/Players.h"

#include "common/core/Format.h"
#include "common/core/time/Clock.h"
#include "common/pools/MemoryTrims.h"
#include "common/records/Describe.h"
#include "common/records/PropertyHelper.h"
#include "models/general/Expiry.h"
#include "models/player/Player.h"
#include "server/core/Session.h"
#include "server/core/Store.h"
#include "server/core/Texts.h"
#include "server/services/Newcomer.h"
#include "server/services/PlayerIndex.h"
#include "server/services/Robots.h"

namespace server {
namespace {

constexpr std::string_view PlayerKind = "Player";

int64_t reads = 0;

struct StoredPlayer {
  int32_t UserId{};
  Binary WireForm;
  Dictionary<std::string, Value> LocalMembers;
};
RECORD(StoredPlayer, UserId, WireForm, LocalMembers);

StoredPlayer Pack(const Player& player) {
  StoredPlayer stored{player.UserId(), MessagePackSerializer::Serialize(player, Uncompressed)};
  const RecordTable& table = TableOf<Player>();
  for (const Member& member : std::span(table.Members).subspan(table.KeyCount)) {
    if (!member.ValueType || !member.ValueType->ToValue) continue;
    stored.LocalMembers.Add(std::string(member.Name), member.ValueType->ToValue(member.In(&player)));
  }
  return stored;
}

// Sync ids belong to one run of the server.
void ForgetSyncIds(SyncRecord& record) {
  record.SyncId.SetSilently(0);
  for (const auto& child : PropertyHelper::SyncChildren(record)) ForgetSyncIds(*child);
}

Shared<Player> Unpack(const StoredPlayer& stored) {
  ++reads;
  Shared<Player> player = New<Player>();
  // Local times also set their timestamps, so the wire form comes last.
  for (const auto& [name, value] : stored.LocalMembers) PropertyHelper::SetValue(*player, name, value);
  MessagePackSerializer::Deserialize(TypeOf<Player>, player.Get(), stored.WireForm);
  ForgetSyncIds(*player);
  return player;
}

}  // namespace

Players::Players() { Store::Instance().OnBeforeCommit.Add(this, &Players::SaveChanged); }

Shared<Player> Players::Find(int32_t userId) {
  if (const auto found = m_players.find(userId); found != m_players.end()) {
    if (const auto robot = m_unchangedRobots.find(userId); robot != m_unchangedRobots.end()) robot->second = ++m_finds;
    if (const auto person = m_foundAt.find(userId); person != m_foundAt.end())
      person->second = Clock::MonotonicMilliseconds();
    return found->second;
  }
  if (UserIdHelper::IsRobot(userId)) return MakeRobot(userId);
  const auto stored = Store::Instance().Load<StoredPlayer>(PlayerKind, ToText(userId));
  if (!stored) return nullptr;
  Keep(Unpack(*stored));
  return m_players[userId];
}

Shared<Player> Players::MakeRobot(int32_t userId) {
  Shared<Player> robot = Robots::Make(userId);
  m_players[userId] = robot;
  m_unchangedRobots[userId] = ++m_finds;
  // What has changed lives nowhere else (a family, a name given way), so that robot stays.
  robot->PropertyChanged.Add(this, [this, userId] {
    m_unchangedRobots.erase(userId);
    PlayerIndex::Instance().Changed(userId);  // the boards show robots too
  });
  LetRobotsGo();
  return robot;
}

void Players::LetRobotsGo() {
  const auto most = static_cast<size_t>(std::max(Robots::MostKept(), 1));
  if (m_unchangedRobots.size() <= most) return;
  // Down to three quarters at once, so that the robots are sorted only once in a while.
  std::vector<std::pair<int64_t, int32_t>> oldestFirst;
  for (const auto& [userId, found] : m_unchangedRobots) oldestFirst.emplace_back(found, userId);
  std::ranges::sort(oldestFirst);
  for (const auto& [found, userId] : oldestFirst) {
    if (m_unchangedRobots.size() <= most * 3 / 4) break;
    const auto kept = m_players.find(userId);
    if (kept->second.Std().use_count() > 1) continue;  // in a fight, a room or a list: the same record must serve
    m_players.erase(kept);
    m_unchangedRobots.erase(userId);
  }
}

// Only on the timer's tick, so that a record is never let go while a request or an event that has found it runs.
void Players::LetPeopleGo() {
  const int64_t now = Clock::MonotonicMilliseconds();
  std::vector<std::pair<int64_t, int32_t>> awayOldestFirst;
  for (auto& [userId, foundAt] : m_foundAt) {
    if (Sessions::Instance().Find(userId)) {
      foundAt = now;
    } else if (!m_changed.contains(userId) && m_players.at(userId).Std().use_count() == 1) {
      awayOldestFirst.emplace_back(foundAt, userId);  // otherwise in a fight, a room or a list, or not yet saved
    }
  }
  std::ranges::sort(awayOldestFirst);
  size_t away = awayOldestFirst.size();
  for (const auto& [foundAt, userId] : awayOldestFirst) {
    if (now - foundAt < KeptAwayFor && away <= MostKeptAway) break;
    m_publishers.erase(userId);
    m_players.erase(userId);
    m_foundAt.erase(userId);
    --away;
    OnLetGo(userId);
    // After a crowd, what its records held goes back to the system, as its connections' does.
    MemoryTrims::Instance().Ended();
  }
}

Shared<Player> Players::Create(int32_t userId, const std::string& nickName) {
  Shared<Player> player = MakeNewcomer(userId, nickName);
  Keep(player);
  m_changed.insert(userId);
  PlayerIndex::Instance().Changed(userId);
  Robots::GiveWay(nickName);
  OnCreated(*player);
  return player;
}

Shared<PlayerInfo> Players::InfoOf(const Player& player) {
  Shared<PlayerInfo> info = PlayerInfo::CreatePlayerInfoFromPlayer(player);
  info->NickName = Bounded(info->NickName, MaxNickNameLength);
  info->Signature = Bounded(info->Signature, MaxSignatureLength);
  const Ref<Session> session = Sessions::Instance().Find(player.UserId());
  info->IsOnline = session || player.IsRobot();
  // Whoever has gone was last seen when they left, not when they came.
  if (!info->IsOnline && player.LogoutTime() > player.LoginTime())
    info->DaysAgoLogin = Expiry::DaysSince(player.LogoutTime());
  if (session) info->OperatingSystem = session->OperatingSystem;
  OnDescribe(*info);
  return info;
}

void Players::ForEachStored(FunctionRef<void(const Player&)> visit) {
  SaveChanged();
  Store::Instance().ForEach<StoredPlayer>(PlayerKind, [&](const StoredPlayer& stored) {
    const auto known = m_players.find(stored.UserId);
    if (known != m_players.end()) {
      ++reads;
      visit(*known->second);
    } else {
      visit(*Unpack(stored));
    }
  });
}

int64_t Players::Reads() { return reads; }

void Players::Quietly(const Player& player, FunctionRef<void()> change) {
  const auto found = m_publishers.find(player.UserId());
  if (found == m_publishers.end()) return change();  // a robot's, which tells nobody
  found->second->Quietly(change);
}

void Players::Keep(const Shared<Player>& player) {
  const int32_t userId = player->UserId();
  m_players[userId] = player;
  // A robot never goes by a person's name.
  player->OnNickNameChanged.Add(this, [](Player& person) { Robots::GiveWay(person.NickName()); });
  m_foundAt[userId] = Clock::MonotonicMilliseconds();
  if (!m_lettingGo) m_lettingGo.Every(LettingGoInterval, this, &Players::LetPeopleGo);
  SyncPublisher& publisher = *(m_publishers[userId] = New<SyncPublisher>([userId] { return std::vector{userId}; }));
  publisher.Watch(*player);
  publisher.OnChanged.Add(this, [this, userId] {
    m_changed.insert(userId);
    PlayerIndex::Instance().Changed(userId);
    Outbox::Instance().FlushSoon();
  });
}

// A record that cannot be stored is its player's failure alone: his change is not kept, and his connection closes, so
// that he signs in again and starts afresh. Every other record is saved.
void Players::SaveChanged() {
  for (const int32_t userId : m_changed) {
    if (Store::Instance().TrySave(PlayerKind, ToText(userId), Pack(*m_players[userId]))) continue;
    if (const Ref<Session> session = Sessions::Instance().Find(userId)) session->Disconnect();
  }
  m_changed.clear();
}

}  // namespace server
