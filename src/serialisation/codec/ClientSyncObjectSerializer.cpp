/*
 * Turns a synchronised record into MessagePack bytes and back, using the table of its class. Both
 * directions first pass the same check, and log an error and give an empty result when it fails.
 */
#include "serialisation/codec/ClientSyncObjectSerializer.h"

#include "common/core/log/Logger.h"
#include "common/records/RecordTable.h"
#include "serialisation/codec/MessagePackSerializer.h"

namespace serialisation {
namespace {

// A null table fails first, before its fields are read. The class must also be on the wire, be
// creatable and have a `SyncId` member.
bool IsRegistered(const RecordTable* table, std::string_view name) {
  const bool registered = table && table->OnWire && table->Create && table->Find("SyncId");
  if (!registered) Logger::LogError("ClientSyncObject {0} isn't register.", name);
  return registered;
}

}  // namespace

Binary ClientSyncObjectSerializer::Serialize(const ObservableRecord& record) {
  const RecordTable* table = FindTable(typeid(record));
  if (!IsRegistered(table, table ? std::string(table->Name) : TypeName(typeid(record)))) return {};
  // The cast gives the address of the whole object, whichever base the reference names, as the
  // table's member offsets count from there.
  const ByteSpan bytes = MessagePackSerializer::Serialize(*table->RecordType, dynamic_cast<const void*>(&record));
  // The span only views the bytes, so they are copied into a result that owns them.
  return Bytes(bytes.begin(), bytes.end());
}

Shared<SyncRecord> ClientSyncObjectSerializer::Deserialize(const RecordTable& table, ByteSpan bytes) {
  if (!IsRegistered(&table, table.Name)) return nullptr;
  return table.Create([&](void* record) { MessagePackSerializer::Deserialize(*table.RecordType, record, bytes); })
      .As<SyncRecord>();
}

}  // namespace serialisation
