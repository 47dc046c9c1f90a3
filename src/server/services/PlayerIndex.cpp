#include "server/services/PlayerIndex.h"

#include "common/async/MessageLooper.h"
#include "common/util/UserIdHelper.h"
#include "models/player/Player.h"
#include "server/services/Players.h"

namespace server {

// After every feature has added its rankings, before the first request is served.
void PlayerIndex::Start() {
  MessageLooper::Instance().Post(
      this, [this] { Refresh(); }, "PlayerIndex");
}

size_t PlayerIndex::AddRanking(Standing standing) {
  m_rankings.push_back({.Of = std::move(standing)});
  m_built = false;  // a late one is filled by the next build
  return m_rankings.size() - 1;
}

std::vector<int32_t> PlayerIndex::Top(size_t ranking, size_t count) {
  Refresh();
  std::vector<int32_t> userIds;
  for (const auto& [standing, userId] : m_rankings.at(ranking).Order) {
    if (userIds.size() == count) break;
    userIds.push_back(userId);
  }
  return userIds;
}

std::vector<int32_t> PlayerIndex::Search(std::string_view text, size_t count, int32_t exceptId) {
  Refresh();
  return m_names.Search(text, count, exceptId);
}

bool PlayerIndex::IsNamed(std::string_view name) {
  Refresh();
  return m_names.IsNamed(name);
}

void PlayerIndex::Changed(int32_t userId) {
  m_changedAt[userId] = ++m_changes;
  if (!UserIdHelper::IsRobot(userId)) m_stale.insert(userId);
}

int64_t PlayerIndex::ChangedAt(int32_t userId) const {
  const auto found = m_changedAt.find(userId);
  return found == m_changedAt.end() ? 0 : found->second;
}

int64_t PlayerIndex::LatestChangeOf(std::span<const int32_t> userIds) const {
  int64_t latest = 0;
  for (const int32_t userId : userIds) latest = std::max(latest, ChangedAt(userId));
  return latest;
}

void PlayerIndex::Refresh() {
  if (!std::exchange(m_built, true)) {
    m_names.Clear();
    for (Ranking& ranking : m_rankings) {
      ranking.Order.clear();
      ranking.Standings.clear();
    }
    Players::Instance().ForEachStored([this](const Player& player) { Update(player); });
  }
  // Those that have changed since are in memory.
  for (const int32_t userId : std::exchange(m_stale, {}))
    if (const Shared<Player> player = Players::Instance().Find(userId)) Update(*player);
}

void PlayerIndex::Update(const Player& player) {
  if (player.IsRobot()) return;
  m_names.Set(player.UserId(), player.NickName());
  for (Ranking& ranking : m_rankings) Place(ranking, player);
}

void PlayerIndex::Place(Ranking& ranking, const Player& player) {
  const int32_t userId = player.UserId();
  if (const auto known = ranking.Standings.find(userId); known != ranking.Standings.end()) {
    ranking.Order.erase({-known->second, userId});
    ranking.Standings.erase(known);
  }
  if (const std::optional<int64_t> standing = ranking.Of(player)) {
    ranking.Order.insert({-*standing, userId});
    ranking.Standings.emplace(userId, *standing);
  }
}

FEATURE(PlayerIndex);

}  // namespace server
