#pragma once

#include <map>

#include "common/records/SyncCollection.h"

namespace common {

// Records by ascending key; reports each one that comes, goes or changes. Values are never empty.
template <class K, class V>
class SyncDictionary : public ISyncDictionary<K> {
 public:
  using key_type = K;
  using mapped_type = Shared<V>;
  using Entry = ISyncCollection::Entry;

  Event<SyncDictionary&, const K&, const Shared<V>&> OnAdd, OnRemove;
  Event<SyncDictionary&, V&> OnItemChanged;

  // Throws when the key is there already.
  void Add(K key, Shared<V> value) {
    if (!value) ThrowEmptyReference();
    if (!m_dictionary.emplace(key, value).second) ThrowDuplicateKey();
    OnAdd(*this, key, value);
    value->PropertyChanged.Add(this, &SyncDictionary::ItemPropertyChanged);
    this->OnEntryAdded(key, value);
  }

  bool Remove(K key) override {
    const auto entry = m_dictionary.extract(key);
    if (entry) NotifyRemove(key, entry.mapped());
    return !entry.empty();
  }

  // Reports every entry while all are still there.
  void Clear() {
    for (const auto& [key, value] : std::map(m_dictionary)) NotifyRemove(key, value);
    m_dictionary.clear();
  }

  // Inserts or replaces without any report, now or of the value's later changes.
  void SetSilently(const K& key, Shared<V> value) { m_dictionary[key] = std::move(value); }

  // The value, or empty when the key is not there.
  Shared<V> Find(const K& key) const {
    const auto found = m_dictionary.find(key);
    return found == m_dictionary.end() ? nullptr : found->second;
  }
  Shared<V> GetValue(const K& key) const {
    if (!ContainsKey(key)) ThrowKeyNotFound();
    return Find(key);
  }
  bool ContainsKey(const K& key) const { return m_dictionary.contains(key); }
  int32_t Count() const { return static_cast<int32_t>(size()); }

  // A snapshot, safe to walk while the dictionary changes.
  std::vector<Shared<V>> Values() const { return Snapshot<Shared<V>>(); }

  size_t size() const { return m_dictionary.size(); }
  bool empty() const { return m_dictionary.empty(); }
  auto begin() const { return m_dictionary.begin(); }
  auto end() const { return m_dictionary.end(); }

  const RecordTable& GetValueType() const override { return TableOf<V>(); }
  std::vector<Entry> Entries() const override { return Snapshot<Entry>(); }
  Entry FindEntry(const K& key) const override { return Find(key); }
  void AddEntry(const K& key, const Entry& value) override { Add(key, ISyncCollection::Require<V>(value)); }

 private:
  template <class Item>
  std::vector<Item> Snapshot() const {
    std::vector<Item> items;
    for (const auto& entry : m_dictionary) items.push_back(entry.second);
    return items;
  }

  void NotifyRemove(const K& key, const Shared<V>& value) {
    value->PropertyChanged.Remove(this);
    OnRemove(*this, key, value);
    this->OnEntryRemoved(key, value);
  }

  void ItemPropertyChanged(ObservableRecord& item) { OnItemChanged(*this, static_cast<V&>(item)); }

  std::map<K, Shared<V>> m_dictionary;
};

template <class V>
using IntKeySyncDictionary = SyncDictionary<int32_t, V>;
template <class V>
using LongKeySyncDictionary = SyncDictionary<int64_t, V>;
template <class V>
using StrKeySyncDictionary = SyncDictionary<std::string, V>;

}  // namespace common
