#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace server {

// Who asks for a slow hash, in the order in which they are served: a sign-in from a device that the account knows,
// any other sign-in of an existing account, then a new password (a registration or a binding).
enum class PasswordRank { KnownDevice, SignIn, NewPassword };

// The requests that wait for the hashing threads, shared among sources rather than among requests. Each waits in its
// source's group (`SourceGroupOf`), and the groups are served in turn within a rank, so that a crowd waits behind
// itself and any other request waits about one turn of the groups. It is bounded per group and in all: when full, the
// group that holds the most gives way, its newest request of its lowest rank, to a request of a smaller group; and a
// request that has waited too long is given back unserved. Not thread-safe: its owner locks it.
template <class Job>
class PasswordQueue {
 public:
  struct Bounds {
    size_t Most = 32, MostOfGroup = 8;
    int64_t LongestWait = 5000;  // in milliseconds
  };

  // What became of a request placed in the queue: whether it waits, and the one that gave way for it, if any.
  struct Placed {
    bool Waits = false;
    std::optional<Job> GaveWay;
  };

  explicit PasswordQueue(Bounds bounds = {}) : m_bounds(bounds) {}
  void Bound(Bounds bounds) { m_bounds = bounds; }

  Placed Push(std::string group, PasswordRank rank, int64_t now, Job job) {
    Placed placed;
    std::map<std::string_view, size_t> held;
    for (const Entry& entry : m_entries) ++held[entry.Group];
    const size_t own = held[group];
    std::optional<size_t> yielding;
    if (own >= m_bounds.MostOfGroup) {
      yielding = LowestOf(group, rank);
      if (!yielding) return placed;
    } else if (m_entries.size() >= m_bounds.Most) {
      // The largest group, the one that asked last among equals.
      std::string_view largest;
      size_t most = 0;
      for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
        if (held[entry->Group] > most)
          std::tie(largest, most) = std::pair(std::string_view(entry->Group), held[entry->Group]);
      }
      yielding = most > own ? LowestOf(std::string(largest), std::nullopt) : LowestOf(group, rank);
      if (!yielding) return placed;
    }
    if (yielding) {
      placed.GaveWay = std::move(m_entries[*yielding].Work);
      m_entries.erase(m_entries.begin() + static_cast<ptrdiff_t>(*yielding));
    }
    m_entries.push_back({std::move(group), rank, now, std::move(job)});
    placed.Waits = true;
    return placed;
  }

  // The next request to serve, if any; the requests that have waited too long go to `late`, unserved.
  std::optional<Job> Take(int64_t now, std::vector<Job>& late) {
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
      if (now - entry->Since <= m_bounds.LongestWait) {
        ++entry;
        continue;
      }
      late.push_back(std::move(entry->Work));
      entry = m_entries.erase(entry);
    }
    if (m_entries.empty()) return std::nullopt;
    const PasswordRank rank = std::min_element(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
                                return a.Rank < b.Rank;
                              })->Rank;
    // The first group after the one served last in this rank, in the order of their names, or else the first of all.
    std::string& last = m_lastServed[static_cast<size_t>(rank)];
    auto chosen = m_entries.end(), first = m_entries.end();
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
      if (entry->Rank != rank) continue;
      if (first == m_entries.end() || entry->Group < first->Group) first = entry;
      if (entry->Group > last && (chosen == m_entries.end() || entry->Group < chosen->Group)) chosen = entry;
    }
    if (chosen == m_entries.end()) chosen = first;
    last = chosen->Group;
    Job job = std::move(chosen->Work);
    m_entries.erase(chosen);
    return job;
  }

  size_t Size() const { return m_entries.size(); }

 private:
  struct Entry {
    std::string Group;
    PasswordRank Rank;
    int64_t Since;
    Job Work;
  };

  // The group's newest request of its lowest rank, when that is lower than `above` (or whatever its rank without one).
  std::optional<size_t> LowestOf(const std::string& group, std::optional<PasswordRank> above) const {
    std::optional<size_t> lowest;
    for (size_t index = 0; index < m_entries.size(); ++index) {
      const Entry& entry = m_entries[index];
      if (entry.Group == group && (!lowest || entry.Rank >= m_entries[*lowest].Rank)) lowest = index;
    }
    if (lowest && above && m_entries[*lowest].Rank <= *above) return std::nullopt;
    return lowest;
  }

  Bounds m_bounds;
  std::vector<Entry> m_entries;  // in the order in which they came
  std::string m_lastServed[3];
};

}  // namespace server
