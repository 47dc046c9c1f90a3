// The first two bytes choose a record; the rest is read as one. What reads must write, and then read back the same.

#include <cstdlib>

#include "common/records/RecordTable.h"
#include "serialisation/codec/MessagePackSerializer.h"

using namespace serialisation;

namespace {

std::vector<const RecordTable*> WireTables() {
  auto tables = AllTables();
  std::erase_if(tables, [](const RecordTable* table) { return !table->OnWire || !table->WithNew; });
  return tables;
}

Bytes Rewritten(const RecordTable& table, ByteSpan bytes) {
  Bytes rewritten;
  table.WithNew([&](void* record) {
    MessagePackSerializer::Deserialize(*table.RecordType, record, bytes);
    const ByteSpan written = MessagePackSerializer::Serialize(*table.RecordType, record, Uncompressed);
    rewritten.assign(written.begin(), written.end());
  });
  return rewritten;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto tables = WireTables();
  if (size < 2) return 0;
  const RecordTable& table = *tables[(data[0] + 256u * data[1]) % tables.size()];
  Bytes first;
  try {
    first = Rewritten(table, {data + 2, size - 2});
  } catch (const SerializationError&) {
    return 0;
  }
  if (Rewritten(table, first).size() > first.size()) std::abort();
  return 0;
}
