#pragma once

#include <string>

#include <set>
#include <span>
#include <unordered_map>

#include "server/core/Feature.h"
#include "server/services/NameIndex.h"

namespace models {
class Player;
}  // namespace models

namespace server {

// What searches and leaderboards need of every person, kept in memory in step with their records, so that neither
// reads the stored players: their names, and their order on each ranking. It is built from the store once, at start;
// after that, a request costs what it answers, whoever else has played here. Robots are not in it. This is all that
// the process keeps of a person whom nobody plays or asks for: a few hundred bytes (docs/performance.md).
class PlayerIndex : public Feature<PlayerIndex> {
 public:
  // A person's standing on a ranking, the higher the better; empty for one who is not on it.
  using Standing = std::function<std::optional<int64_t>(const Player&)>;

  void Start();

  // In a feature's `Start`. Returns the ranking's number.
  size_t AddRanking(Standing standing);
  // The user ids of a ranking's first people, best first; of equals, the lower user id first.
  std::vector<int32_t> Top(size_t ranking, size_t count);
  // The user ids of people who have that user id or a name that holds `text`, ignoring ASCII case, in the order of
  // `NameIndex::Search`: at a cost of what it answers, whoever else is stored.
  std::vector<int32_t> Search(std::string_view text, size_t count, int32_t exceptId);
  // Whether a person goes by that name, ignoring ASCII case; as cheap.
  bool IsNamed(std::string_view name);

  // For `Players`: that person's record, or a robot's, has changed, or is new.
  void Changed(int32_t userId);
  // When a record last changed, as a count of the changes that this server has seen, so that the latest change of
  // a few records tells whether any of them has changed since: 0 for one unchanged since the start.
  int64_t ChangedAt(int32_t userId) const;
  int64_t LatestChangeOf(std::span<const int32_t> userIds) const;

 private:
  struct Ranking {
    Standing Of;
    std::set<std::pair<int64_t, int32_t>> Order;  // by the negated standing, then the user id
    std::map<int32_t, int64_t> Standings;         // by user id
  };

  void Refresh();
  void Update(const Player& player);
  static void Place(Ranking& ranking, const Player& player);

  bool m_built = false;
  std::vector<Ranking> m_rankings;
  NameIndex m_names;
  std::set<int32_t> m_stale;
  std::unordered_map<int32_t, int64_t> m_changedAt;
  int64_t m_changes = 0;
};

}  // namespace server
