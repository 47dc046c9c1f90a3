#pragma once

#include "common/core/FunctionRef.h"
#include "common/records/Record.h"

namespace common {

// A collection of records that reports its changes, as synchronisation sees it: without the records' class.
class ISyncCollection : public Object {
 public:
  using Entry = Shared<ObservableRecord>;

  // Raised after the typed events. The key of a list's item is nil.
  Event<const Value&, const Entry&> OnEntryAdded, OnEntryRemoved;

  virtual const RecordTable& GetValueType() const = 0;
  virtual std::vector<Entry> Entries() const = 0;

  // A collection starts present and empty; only a nil from the wire makes it absent.
  bool IsAbsent() const { return m_absent && Entries().empty(); }
  void SetAbsent(bool absent) { m_absent = absent; }

 protected:
  // Throws unless the record is a T.
  template <class T>
  static Shared<T> Require(const Entry& record) {
    return std::shared_ptr<T>(record.Std(), &dynamic_cast<T&>(*record));
  }

 private:
  bool m_absent = false;
};

template <class K>
class ISyncDictionary : public ISyncCollection {
 public:
  virtual Entry FindEntry(const K& key) const = 0;
  virtual void AddEntry(const K& key, const Entry& value) = 0;
  virtual bool Remove(K key) = 0;
};

using IIntKeySyncDictionary = ISyncDictionary<int32_t>;
using ILongKeySyncDictionary = ISyncDictionary<int64_t>;
using IStrKeySyncDictionary = ISyncDictionary<std::string>;

class ISyncList : public ISyncCollection {
 public:
  virtual void AddEntry(const Entry& item) = 0;
  virtual void RemoveAt(int32_t index) = 0;
};

// A fixed number of slots with plain values.
class ISyncIndexer : public Object {
 public:
  std::string Name;
  // The index, the old value and the new one; raised by every write, also of an equal value.
  Event<ISyncIndexer&, int32_t, const Value&, const Value&> OnChanged;

  virtual int32_t Count() const = 0;
  virtual Value GetValue(int32_t index) const = 0;
  virtual void SetValue(int32_t index, const Value& value) = 0;
};

}  // namespace common
