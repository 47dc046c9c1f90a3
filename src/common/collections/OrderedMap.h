#pragma once

#include <initializer_list>
#include <map>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/core/Errors.h"

namespace common {

// A map that keeps its entries in the order of their insertion. Adding or removing moves the entries, as in a vector.
template <class K, class V>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
  }

  // Throws when the key is there already.
  V& Add(K key, V value) {
    if (!m_positions.emplace(key, m_entries.size()).second) ThrowDuplicateKey();
    return m_entries.emplace_back(std::move(key), std::move(value)).second;
  }
  V& operator[](const K& key) {
    V* found = Find(key);
    return found ? *found : Add(key, V{});
  }

  bool erase(const K& key) {
    const auto found = m_positions.find(key);
    if (found == m_positions.end()) return false;
    const size_t position = found->second;
    m_positions.erase(found);
    for (auto& entry : m_positions) entry.second -= entry.second > position;
    m_entries.erase(m_entries.begin() + static_cast<ptrdiff_t>(position));
    return true;
  }
  void clear() {
    m_positions.clear();
    m_entries.clear();
  }

  V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  const V* Find(const K& key) const {
    const auto found = m_positions.find(key);
    return found == m_positions.end() ? nullptr : &m_entries[found->second].second;
  }
  V GetOrDefault(const K& key, V fallback = {}) const {
    const V* found = Find(key);
    return found ? *found : fallback;
  }
  V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
  const V& at(const K& key) const {
    const V* found = Find(key);
    if (!found) ThrowKeyNotFound();
    return *found;
  }
  bool contains(const K& key) const { return m_positions.contains(key); }

  // A snapshot, safe to walk while the map changes.
  std::vector<V> Values() const {
    std::vector<V> values;
    values.reserve(size());
    for (const auto& entry : m_entries) values.push_back(entry.second);
    return values;
  }

  size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  // Values may be changed through these; keys must not be.
  auto begin() { return m_entries.begin(); }
  auto end() { return m_entries.end(); }
  auto begin() const { return m_entries.begin(); }
  auto end() const { return m_entries.end(); }

 private:
  std::vector<value_type> m_entries;
  std::conditional_t<std::is_scalar_v<K>, std::unordered_map<K, size_t>, std::map<K, size_t>> m_positions;
};

}  // namespace common
