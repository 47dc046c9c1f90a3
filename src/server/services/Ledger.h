#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

namespace server {

// What strangers have tried, by key. An entry falls away once it is stale (`bool IsStale(int64_t now) const`), and a
// full ledger takes no new key, so that no flood of keys makes it grow without bound. Times are in milliseconds.
template <class Key, class Entry>
class Ledger {
 public:
  static constexpr size_t Capacity = 100'000;

  // Null for a key without a live entry.
  Entry* Find(const Key& key, int64_t now) {
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) return nullptr;
    if (!found->second.IsStale(now)) return &found->second;
    m_entries.erase(found);
    return nullptr;
  }

  // Null when the ledger is full.
  Entry* FindOrAdd(const Key& key, int64_t now) {
    if (Entry* entry = Find(key, now)) return entry;
    if (m_entries.size() >= Capacity) Prune(now);
    return m_entries.size() < Capacity ? &m_entries[key] : nullptr;
  }

  void Remove(const Key& key) { m_entries.erase(key); }

 private:
  // At most once a second, as it reads every entry.
  void Prune(int64_t now) {
    if (now - m_lastPrune < 1000) return;
    m_lastPrune = now;
    std::erase_if(m_entries, [now](const auto& entry) { return entry.second.IsStale(now); });
  }

  std::map<Key, Entry> m_entries;
  int64_t m_lastPrune = -1000;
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
