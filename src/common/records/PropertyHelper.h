#pragma once

#include "common/records/RecordTable.h"

namespace common {

// Reaches the members of an observable record by name. A name that the record lacks is no error.
class PropertyHelper {
 public:
  // Stops, and returns false, when `visit` returns false.
  static bool Foreach(const ObservableRecord& record, FunctionRef<bool(const Member&)> visit);
  static const Member* Find(const ObservableRecord& record, std::string_view name);
  static int32_t IndexOf(const ObservableRecord& record, std::string_view name);
  static bool IsSynced(const ObservableRecord& record, std::string_view name);

  // Nil for a member that holds a record or a collection.
  static Value GetValue(const ObservableRecord& record, std::string_view name);
  // Converts as `Value::As` does, and throws when that fails.
  static void SetValue(ObservableRecord& record, std::string_view name, const Value& value);

  // The stored value, provided that it is exactly a T.
  template <class T>
  static const T* GetStored(const ObservableRecord& record, std::string_view name) {
    return static_cast<const T*>(GetStored(record, name, typeid(T)));
  }

  // The change-reporting collection, provided that it has that interface.
  template <class Interface>
  static Interface* GetCollection(ObservableRecord& record, std::string_view name) {
    const Member* member = Find(record, name);
    return member ? dynamic_cast<Interface*>(GetSyncObject(record, *member)) : nullptr;
  }
  // The change-reporting collection or the synchronised record that a member holds, if any.
  static Object* GetSyncObject(ObservableRecord& record, const Member& member);

  // The synchronised records that the record's marked members hold directly.
  static std::vector<Shared<SyncRecord>> SyncChildren(ObservableRecord& record);

 private:
  static const void* GetStored(const ObservableRecord& record, std::string_view name, const std::type_info& type);
};

}  // namespace common
