#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "server/core/SourceGroup.h"

namespace server {

// What strangers have tried, by key, each entry in the source group (`SourceGroupOf`) of the address that made it. An
// entry falls away once it is stale (`bool IsStale(int64_t now) const`). A full ledger still takes a new key: stale
// entries go first, and then the group that holds the most entries, counting the newcomer (of two as large, the one
// that grew last), gives way, the entry of it that was written longest ago first. So a crowd that spreads over keys
// pushes out its own, and an entry of a smaller group keeps its place. Times are in milliseconds.
template <class Key, class Entry>
class Ledger {
 public:
  explicit Ledger(size_t capacity = 100'000) : m_capacity(capacity) {}
  Ledger(const Ledger&) = delete;
  Ledger& operator=(const Ledger&) = delete;

  // Null for a key without a live entry.
  Entry* Find(const Key& key, int64_t now) {
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) return nullptr;
    if (!found->second.Value.IsStale(now)) return &found->second.Value;
    Erase(found);
    return nullptr;
  }

  // For a write: the key's entry, made empty in the group of `source` if it has none, and the newest of its group.
  Entry& FindOrAdd(const Key& key, int64_t now, std::string_view source = {}) {
    auto found = m_entries.find(key);
    if (found != m_entries.end() && found->second.Value.IsStale(now)) {
      Erase(found);
      found = m_entries.end();
    }
    if (found != m_entries.end()) {
      auto& entries = found->second.In->second.Entries;
      entries.splice(entries.end(), entries, found->second.Place);
      return found->second.Value;
    }
    if (m_entries.size() >= m_capacity) Prune(now);
    const auto added = m_entries.try_emplace(key).first;
    const auto group = m_groups.try_emplace(SourceGroupOf(source)).first;
    Regroup(group->second, [&] {
      group->second.GrewAt = ++m_additions;
      added->second.In = group;
      added->second.Place = group->second.Entries.insert(group->second.Entries.end(), added);
    });
    while (m_entries.size() > m_capacity && GiveWay(added)) {
    }
    return added->second.Value;
  }

  size_t Size() const { return m_entries.size(); }

 private:
  struct Group;
  struct Held;
  using Keys = std::map<Key, Held>;
  using Groups = std::map<std::string, Group>;
  struct Held {
    Entry Value{};
    typename Groups::iterator In;
    typename std::list<typename Keys::iterator>::iterator Place;
  };
  struct Group {
    std::list<typename Keys::iterator> Entries;  // the one written longest ago first
    uint64_t GrewAt = 0;                         // the addition that last joined it
  };
  // The largest first.
  struct Larger {
    bool operator()(const Group* left, const Group* right) const {
      return std::pair(left->Entries.size(), left->GrewAt) > std::pair(right->Entries.size(), right->GrewAt);
    }
  };

  // The oldest entry of the largest group that holds any but the newcomer. False when there is none.
  bool GiveWay(typename Keys::iterator newcomer) {
    for (const Group* group : m_ranked) {
      if (group->Entries.front() == newcomer) continue;  // alone in its group
      Erase(group->Entries.front());
      return true;
    }
    return false;
  }

  void Erase(typename Keys::iterator entry) {
    const auto group = entry->second.In;
    Regroup(group->second, [&] { group->second.Entries.erase(entry->second.Place); });
    if (group->second.Entries.empty()) m_groups.erase(group);
    m_entries.erase(entry);
  }

  // Changes the group where the ranking cannot see it.
  template <class Change>
  void Regroup(Group& group, Change change) {
    if (!group.Entries.empty()) m_ranked.erase(&group);
    change();
    if (!group.Entries.empty()) m_ranked.insert(&group);
  }

  // At most once a second, as it reads every entry.
  void Prune(int64_t now) {
    if (now - m_lastPrune < 1000) return;
    m_lastPrune = now;
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
      const auto next = std::next(entry);
      if (entry->second.Value.IsStale(now)) Erase(entry);
      entry = next;
    }
  }

  size_t m_capacity;
  Keys m_entries;
  Groups m_groups;
  std::set<const Group*, Larger> m_ranked;
  uint64_t m_additions = 0;
  int64_t m_lastPrune = INT64_MIN / 2;
};

// Counts within a window that opens with the first count after the last one closed.
struct Window {
  int64_t Ends = 0;
  int32_t Count = 0;

  int32_t CountAt(int64_t now) const { return now < Ends ? Count : 0; }
  void Add(int64_t now, int64_t length) {
    if (now >= Ends) std::tie(Ends, Count) = std::pair(now + length, 0);
    ++Count;
  }
};

}  // namespace server
