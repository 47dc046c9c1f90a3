#include "server/services/PlayerIndex.h"

#include "common/async/MessageLooper.h"
#include "common/core/Format.h"
#include "common/util/UserIdHelper.h"
#include "models/player/Player.h"
#include "server/services/Players.h"

namespace server {
namespace {

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lowered;
}

}  // namespace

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
  const std::string part = Lowered(text);
  std::vector<int32_t> userIds;
  for (const auto& [userId, name] : m_names) {
    if (userIds.size() == count) break;
    if (userId != exceptId && (ToText(userId) == text || name.find(part) != std::string::npos))
      userIds.push_back(userId);
  }
  return userIds;
}

bool PlayerIndex::IsNamed(std::string_view name) {
  Refresh();
  const std::string lowered = Lowered(name);
  return std::ranges::any_of(m_names, [&](const auto& entry) { return entry.second == lowered; });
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
    m_names.clear();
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
  m_names[player.UserId()] = Lowered(player.NickName());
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
