/*
 * Keeps records in order and turns changes to the list into events. Adding ends in `Insert` and
 * removing a single item in `RemoveAt`; the two keep the list subscribed to an item's
 * `PropertyChanged` while it is there. The typed events go out before the untyped ones of
 * `ISyncCollection`, through which synchronisation follows the list.
 */
#pragma once

#include "common/records/SyncCollection.h"

namespace common {

// Records in order; reports each one that comes, goes or changes. Items are never empty.
template <class T>
class SyncList : public ISyncList {
 public:
  using value_type = Shared<T>;

  Event<SyncList&, const Shared<T>&> OnAdd, OnRemove;
  Event<SyncList&, T&> OnItemChanged;

  void Add(Shared<T> item) { Insert(Count(), std::move(item)); }

  void Insert(int32_t index, Shared<T> item) {
    if (!item) ThrowEmptyReference();
    // An index equal to the count appends: with 3 items, 0 to 3 are accepted and 4 throws.
    if (index < 0 || index > Count()) ThrowIndexOutOfRange(index, size());
    m_list.insert(m_list.begin() + index, item);
    OnAdd(*this, item);
    item->PropertyChanged.Add(this, &SyncList::ItemPropertyChanged);
    OnEntryAdded({}, item);
  }

  bool Remove(const Shared<T>& item) {
    const int32_t index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }

  void RemoveAt(int32_t index) override {
    // A copy, as a reference into the list would dangle after the erase while the handlers still
    // need the item.
    const Shared<T> item = m_list[index];
    m_list.erase(m_list.begin() + index);
    // An item may stand at several places; the subscription ends only with its last occurrence,
    // hence the search after the erase.
    if (IndexOf(item) < 0) item->PropertyChanged.Remove(this);
    NotifyRemove(item);
  }

  // Reports every item while all are still there.
  void Clear() {
    // Walks a copy, so a handler that changes the list cannot invalidate the loop.
    for (const Shared<T>& item : std::vector<Shared<T>>(m_list)) {
      item->PropertyChanged.Remove(this);
      NotifyRemove(item);
    }
    m_list.clear();
  }

  // Replaces without any report, now or of the item's later changes.
  void SetSilently(int32_t index, Shared<T> item) { m_list[index] = std::move(item); }

  const Shared<T>& operator[](int32_t index) const { return m_list[index]; }
  int32_t IndexOf(const Shared<T>& item) const {
    const auto found = std::find(begin(), end(), item);
    return found == end() ? -1 : static_cast<int32_t>(found - begin());
  }
  int32_t Count() const { return m_list.Count(); }

  size_t size() const { return m_list.size(); }
  auto begin() const { return m_list.begin(); }
  auto end() const { return m_list.end(); }

  const RecordTable& GetValueType() const override { return TableOf<T>(); }
  std::vector<Entry> Entries() const override { return {begin(), end()}; }
  void AddEntry(const Entry& item) override { Add(Require<T>(item)); }

 private:
  void NotifyRemove(const Shared<T>& item) {
    OnRemove(*this, item);
    OnEntryRemoved({}, item);
  }

  void ItemPropertyChanged(ObservableRecord& item) { OnItemChanged(*this, static_cast<T&>(item)); }

  CheckedVector<Shared<T>> m_list;
};

}  // namespace common
