#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace server {

// Who asks for a slow hash, from the highest rank: a sign-in of an account older than a crowd (`AccountTuning::
// SeasonedAccountAge`), which a stranger cannot make in minutes; a sign-in of a younger account, such as every
// throw-away account of a crowd; then everything else (a registration, a binding, a reset, a rebinding's check); and
// below all a registration, binding or rebinding's check from an address that has had its budget of them
// (`HashLimits`). A device that its account knows signs in with its right password by a fast check, and never waits
// here; a wrong password from it does, at its account's rank.
enum class PasswordRank { Seasoned, Young, Other, PastBudget };

// Where a request comes from: the account that it signs in to (empty for the other rank), its connection's source group
// (`SourceGroupOf`) and its address.
struct PasswordAsker {
  std::string Account, Group, Address;
};

// The requests that wait for the hashing threads, shared by what a stranger cannot make before what he can. The ranks
// are served by deficit round robin, a few of a higher rank for each of a lower one while both wait, so that a crowd of
// one rank slows the others without starving them; a rank of no share (an address past its budget) is served only while
// no other waits, so that the one who spent the budget pays in waiting and slows nobody within his. Within a rank the
// requests are shared in turn by account, then by source group, then by address, one request of each in its turn: a
// crowd of accounts, groups or addresses costs another about one hash for each of its own, and a crowd on one account,
// group or address waits behind itself. At each of those levels a share that asks when it has no place in the turn
// (it is new, or its turn came round with nothing waiting) goes before those that have one, so that a crowd that asks
// again as soon as it is answered waits behind a player who signs in or registers now and then: beside registrants on
// every address of a group, a newcomer's address in it waits for the group's next turn, not for a turn of each.
//
// It is bounded by time and in all. A request that has waited too long is given back unserved: one of a rank with a
// share once it has waited `LongestWait` and its address has had a turn since it came, so that one whose address has
// had none waits for it as long as a round of the shares before it takes, up to `LongestTurnWait`; one of no share
// after `LongestWait`. When it is full, a request takes the place of the oldest whose asker has gone (as one whose
// connection gave way while it waited), of any rank, as nobody waits for its answer; else of the newest request of the
// largest share of the lowest rank that waits, if that rank is not above its own; within its own rank only from a share
// that holds more than its own would, else it is refused. So a request never gives way to one of a lower rank. Not
// thread-safe: its owner locks it.
template <class Job>
class PasswordQueue {
 public:
  struct Bounds {
    size_t Most = 2048;
    int64_t LongestWait = 5000;                    // in milliseconds
    int64_t LongestTurnWait = 20000;               // the same, for one whose address has had no turn since it came
    std::array<int32_t, 4> Shares = {4, 2, 1, 0};  // of each rank in a round, while it waits (`AccountTuning`)
  };

  // What became of a request placed in the queue: whether it waits, and the one that gave way for it, if any.
  struct Placed {
    bool Waits = false;
    std::optional<Job> GaveWay;
  };

  explicit PasswordQueue(Bounds bounds = {}) : m_bounds(bounds) {}
  void Bound(Bounds bounds) { m_bounds = bounds; }

  // `gone` tells of a job whether its asker has gone.
  template <class Gone = bool (*)(const Job&)>
  Placed Push(
      PasswordAsker asker, PasswordRank rank, int64_t now, Job job, Gone gone = [](const Job&) { return false; }) {
    Placed placed;
    Path path{rank >= PasswordRank::Other ? std::string() : std::move(asker.Account), std::move(asker.Group),
              std::move(asker.Address)};
    if (m_arrivals.size() >= std::max<size_t>(m_bounds.Most, 1)) {
      auto yielding = std::ranges::find_if(m_arrivals, [&](const Entry& entry) { return gone(entry.Work); });
      if (yielding == m_arrivals.end()) {
        const std::optional<EntryRef> largest = Yielding(rank, path);
        if (!largest) return placed;
        yielding = *largest;
      }
      placed.GaveWay = std::move(yielding->Work);
      Remove(yielding);
    }
    m_arrivals.push_back({rank, std::move(path), now, m_serves, std::move(job)});
    Add(std::prev(m_arrivals.end()));
    placed.Waits = true;
    return placed;
  }

  // The next request to serve, if any; the requests that have waited too long go to `late`, unserved.
  std::optional<Job> Take(int64_t now, std::vector<Job>& late) {
    // An address's requests wait in the order in which they came, so those of it that are late are its oldest.
    for (auto entry = m_arrivals.begin(); entry != m_arrivals.end() && now - entry->Since > m_bounds.LongestWait;) {
      const auto next = std::next(entry);
      if (now - entry->Since > m_bounds.LongestTurnWait || HasHadTurn(*entry)) {
        late.push_back(std::move(entry->Work));
        Remove(entry);
      }
      entry = next;
    }
    if (m_arrivals.empty()) return std::nullopt;
    // The rank in turn while it has both requests and its share of the round left; else the next that has requests. A
    // rank of no share has one at a time, when it alone has requests.
    while (m_ranks[m_turn].Held == 0 || m_deficit <= 0) {
      m_turn = (m_turn + 1) % m_ranks.size();
      m_deficit = m_bounds.Shares[m_turn];
      if (m_deficit <= 0 && m_ranks[m_turn].Held == m_arrivals.size()) m_deficit = 1;
    }
    --m_deficit;
    // Down its turns, each share that serves moving to the back of its own. At each level one that has come since its
    // last turn goes first, and one whose turn comes with nothing waiting leaves the turns.
    Node& ranked = m_ranks[m_turn];
    std::array<Node*, Depth + 1> nodes{&ranked};
    for (size_t level = 0; level < Depth; ++level) {
      Node& node = *nodes[level];
      while (node.Fresh.empty() && node.Children.find(node.Turn.front())->second->Held == 0) {
        node.Children.erase(node.Turn.front());
        node.Turn.pop_front();
      }
      std::list<std::string>& first = node.Fresh.empty() ? node.Turn : node.Fresh;
      nodes[level + 1] = node.Children.find(first.front())->second.get();
      nodes[level + 1]->IsFresh = false;
      node.Turn.splice(node.Turn.end(), first, first.begin());
    }
    nodes[Depth]->ServedAt = ++m_serves;
    const EntryRef served = nodes[Depth]->Waiting.front();
    Job job = std::move(served->Work);
    Remove(served, true);
    // A rank's turn ends when it has nothing left, and so do the shares that wait for their turn with nothing; the
    // next round after a pause begins at the highest rank.
    if (ranked.Held == 0) {
      m_deficit = 0;
      ranked = Node{};
    }
    if (m_arrivals.empty()) m_turn = m_ranks.size() - 1;
    return job;
  }

  size_t Size() const { return m_arrivals.size(); }

 private:
  static constexpr size_t Depth = 3;  // account, group, address
  using Path = std::array<std::string, Depth>;

  struct Entry {
    PasswordRank Rank;
    Path Way;
    int64_t Since;
    uint64_t ServedBefore;  // the serves before it came
    Job Work;
  };
  using EntryRef = typename std::list<Entry>::iterator;

  // A share of a rank: an account's, a group's within it, or an address's within that, which holds its requests.
  struct Node {
    size_t Held = 0;
    uint64_t GrewAt = 0;  // the push that last added to it
    std::map<std::string, std::unique_ptr<Node>> Children;
    std::list<std::string> Turn;              // the children that hold requests, the next to be served first
    std::list<std::string> Fresh;             // the children that have come since their last turn, before `Turn`
    std::list<std::string>::iterator InTurn;  // its own place in its parent's `Turn` or `Fresh`
    bool IsFresh = false;
    std::deque<EntryRef> Waiting;  // an address's, the oldest first
    uint64_t ServedAt = 0;         // an address's last serve, counted as `m_serves`
  };

  // Whether the entry's address has been served since it came, so that it has had its turn in the round; a rank of no
  // share has no turns.
  bool HasHadTurn(const Entry& entry) const {
    if (m_bounds.Shares[static_cast<size_t>(entry.Rank)] <= 0) return true;
    const Node* node = &m_ranks[static_cast<size_t>(entry.Rank)];
    for (const std::string& key : entry.Way) node = node->Children.find(key)->second.get();
    return node->ServedAt > entry.ServedBefore;
  }

  void Add(EntryRef entry) {
    ++m_pushes;
    Node* node = &m_ranks[static_cast<size_t>(entry->Rank)];
    for (const std::string& key : entry->Way) {
      ++node->Held;
      node->GrewAt = m_pushes;
      std::unique_ptr<Node>& child = node->Children[key];
      if (!child) {
        child = std::make_unique<Node>();
        child->IsFresh = true;
        child->InTurn = node->Fresh.insert(node->Fresh.end(), key);
      }
      node = child.get();
    }
    ++node->Held;
    node->GrewAt = m_pushes;
    node->Waiting.push_back(entry);
  }

  // A share that has just had its turn keeps its place in the turns, to leave them when it comes round again with
  // nothing.
  void Remove(EntryRef entry, bool served = false) {
    std::array<Node*, Depth + 1> nodes{&m_ranks[static_cast<size_t>(entry->Rank)]};
    for (size_t level = 0; level < Depth; ++level)
      nodes[level + 1] = nodes[level]->Children.find(entry->Way[level])->second.get();
    // Mostly its address's oldest or newest.
    std::deque<EntryRef>& waiting = nodes[Depth]->Waiting;
    if (waiting.front() == entry) {
      waiting.pop_front();
    } else if (waiting.back() == entry) {
      waiting.pop_back();
    } else {
      waiting.erase(std::ranges::find(waiting, entry));
    }
    for (Node* node : nodes) --node->Held;
    for (size_t level = Depth; level > 0; --level) {
      if (nodes[level]->Held > 0 || served) break;
      Node& parent = *nodes[level - 1];
      (nodes[level]->IsFresh ? parent.Fresh : parent.Turn).erase(nodes[level]->InTurn);
      parent.Children.erase(entry->Way[level - 1]);
    }
    m_arrivals.erase(entry);
  }

  // The request that gives way to one of `rank` from `path`, if any: of the lowest rank that waits, down the largest
  // shares, of two as large the one that grew last. In its own rank the newcomer counts in its own share and wins a
  // tie, so that it takes a place only from a share that holds more than its own would.
  std::optional<EntryRef> Yielding(PasswordRank rank, const Path& path) {
    size_t lowest = m_ranks.size() - 1;
    while (lowest > static_cast<size_t>(rank) && m_ranks[lowest].Held == 0) --lowest;
    bool own = lowest == static_cast<size_t>(rank);
    Node* node = &m_ranks[lowest];
    for (size_t level = 0; level < Depth; ++level) {
      Node* largest = nullptr;
      for (const auto& [key, child] : node->Children) {
        if (own && key == path[level]) continue;
        if (!largest || std::pair(child->Held, child->GrewAt) > std::pair(largest->Held, largest->GrewAt))
          largest = child.get();
      }
      if (own) {
        const auto found = node->Children.find(path[level]);
        Node* mine = found == node->Children.end() ? nullptr : found->second.get();
        if (!largest || (mine ? mine->Held : 0) + 1 >= largest->Held) {
          if (!mine) return std::nullopt;
          node = mine;
          continue;
        }
        own = false;
      }
      if (!largest) return std::nullopt;
      node = largest;
    }
    if (own || node->Waiting.empty()) return std::nullopt;
    return node->Waiting.back();
  }

  Bounds m_bounds;
  std::list<Entry> m_arrivals;  // in the order in which they came
  std::array<Node, 4> m_ranks;
  size_t m_turn = 3;  // the rank in turn, and how many more it may have in this one
  int32_t m_deficit = 0;
  uint64_t m_pushes = 0;
  uint64_t m_serves = 0;
};

}  // namespace server
