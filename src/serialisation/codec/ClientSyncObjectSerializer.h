#pragma once

#include "common/records/Record.h"

namespace serialisation {

// The bytes in which an entry of a synchronised collection travels. Every `SyncRecord` with a wire table is known to
// it; any other class is logged, and gives nothing.
struct ClientSyncObjectSerializer {
  static Binary Serialize(const ObservableRecord& record);
  // Throws for bytes that hold no such record.
  static Shared<SyncRecord> Deserialize(const RecordTable& table, ByteSpan bytes);
};

}  // namespace serialisation
