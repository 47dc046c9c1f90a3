#pragma once

#include "common/config/DefineManager.h"
#include "common/records/SyncDictionary.h"

namespace appcore {

// Drops the records whose defines are gone, and adds one for each define that the server has sent none for.
// `prepare` takes such a new record and its define.
template <class TDefine, class Record, class Prepare>
void KeepRecordPerDefine(StrKeySyncDictionary<Record>& records, int32_t userId, Prepare prepare) {
  const DefineManager& defines = DefineManager::Instance();
  for (const auto& [name, record] : std::map(records.begin(), records.end())) {
    if (!defines.IsDefine(record->DefineName())) records.Remove(name);
  }
  for (const auto& define : defines.GetDefines<TDefine>()) {
    if (records.ContainsKey(define->Name)) continue;
    const auto record = New<Record>();
    record->UserId.Set(userId);
    record->DefineName.Set(define->Name);
    prepare(*record, *define);
    records.Add(define->Name, record);
  }
}

}  // namespace appcore
