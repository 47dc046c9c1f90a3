#pragma once

#include "common/records/SyncCollection.h"

namespace common {

// A fixed number of slots. An index outside them reads as the empty value and ignores writes.
template <class T>
class SyncIndexer : public ISyncIndexer {
 public:
  explicit SyncIndexer(int32_t maxCount = 0) : m_items(static_cast<size_t>(std::max(maxCount, 0))) {}

  T operator[](int32_t index) const { return m_items.HasIndex(index) ? m_items[index] : T{}; }

  void Set(int32_t index, const T& value) {
    if (!m_items.HasIndex(index)) return;
    const T old = m_items[index];
    m_items[index] = value;
    OnChanged(*this, index, old, value);
  }

  // Empties every slot without a report.
  void Clear() { m_items.assign(m_items.size(), T{}); }

  int32_t Count() const override { return m_items.Count(); }
  Value GetValue(int32_t index) const override { return (*this)[index]; }
  void SetValue(int32_t index, const Value& value) override { Set(index, value.As<T>()); }

 private:
  CheckedVector<T> m_items;
};

}  // namespace common
