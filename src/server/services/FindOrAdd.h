#pragma once

#include <concepts>
#include <string>

#include "common/core/Shared.h"
#include "common/records/SyncDictionary.h"

namespace server {

// A player's record by its key, added when there is none: made new, given what names it by `name`, then added, so
// that the dictionary reports it once and whole.
template <class K, class V, std::invocable<V&> Name>
V& FindOrAdd(common::SyncDictionary<K, V>& records, const K& key, Name&& name) {
  if (const common::Shared<V> found = records.Find(key)) return *found;
  const auto added = common::New<V>();
  name(*added);
  records.Add(key, added);
  return *added;
}

// The same for a record kept by the name of its define, which is all that names it.
template <class V>
V& FindOrAdd(common::StrKeySyncDictionary<V>& records, const std::string& defineName) {
  return FindOrAdd(records, defineName, [&](V& record) { record.DefineName.Set(defineName); });
}

}  // namespace server
