// Every record of the protocol, filled from its table, against an independent MessagePack implementation.

#include <gmock/gmock.h>

#include <msgpack.hpp>

#include "common/records/RecordTable.h"
#include "serialisation/codec/MessagePackSerializer.h"
#include "serialisation/codec/Resolvers.h"
#include "support/models/ShippedTables.h"

namespace serialisation {
namespace {

using Oracle = msgpack::object;

// Gives every member a value that is not zero, and every collection one entry.
void Fill(const Type& type, void* value, int32_t& next) {
  // Elements share the one counter, so neighbours get different values and a swapped pair shows
  // up.
  const auto fillElement = [&](void* item) { Fill(*type.Element, item, next); };
  // Runs from 1 to 100 and starts over, so it is never zero: the first call gives 2, the 99th 100,
  // the 100th 1.
  const int32_t number = ++next % 100 + 1;
  switch (type.Kind) {
    case TypeKind::Bool:
      return type.FromValue(value, true);
    case TypeKind::Float32:
      return type.FromValue(value, static_cast<float>(number));
    case TypeKind::Float64:
      return type.FromValue(value, static_cast<double>(number));
    case TypeKind::DateTime:
      // Whole days have no fraction of a second, which ExpectPlain relies on when it compares
      // seconds.
      return type.FromValue(value, DateTime::UnixEpoch().AddDays(number));
    case TypeKind::String:
      return type.FromValue(value, "text" + std::to_string(number));
    case TypeKind::Bytes:
      return type.FromValue(value, Bytes(number, 7));
    case TypeKind::Pointer:
      // Recurses into the target with no limit, so a message that pointed to its own type would
      // never be filled to an end.
      return fillElement(type.Renew(value));
    case TypeKind::List:
      return type.Append(type.Renew(value), fillElement);
    case TypeKind::Grid:
      return type.Reshape(value, 1, 2, 2, fillElement);
    case TypeKind::Map:
      return type.Insert(
          type.Renew(value), [&](void* key) { Fill(*type.Key, key, next); }, fillElement);
    case TypeKind::Record:
      for (const Member& member : type.Table().Keys()) {
        // A member without a ValueType is a gap. The others go through Write and may end up with a
        // value other than the one filled in, so the checks compare with the message and not with
        // the counter.
        if (member.ValueType) member.Write(value, [&](void* target) { Fill(*member.ValueType, target, next); });
      }
      return;
    default:
      return type.FromValue(value, number);
  }
}

// Declared ahead because records and collections call it for their parts, and it calls them.
void ExpectDecoded(const Oracle& decoded, const Type& type, const void* value);

void ExpectRecord(const Oracle& decoded, const RecordTable& table, const void* record) {
  const auto items = decoded.as<std::vector<Oracle>>();
  // Must stop here when it fails, since the loop uses the decoded size to index the table.
  ASSERT_EQ(items.size(), table.KeyCount);
  for (size_t key = 0; key < items.size(); ++key) {
    const Member& member = table.Members[key];
    // Traces pile up through nested records, so a failure shows the path of members that leads to
    // it.
    SCOPED_TRACE(member.Name);
    if (member.ValueType)
      ExpectDecoded(items[key], *member.ValueType, member.In(record));
    else
      EXPECT_TRUE(items[key].is_nil());
  }
}

void ExpectCollection(const Oracle& decoded, const Type& type, const void* collection) {
  const bool map = type.Kind == TypeKind::Map;
  ASSERT_EQ(decoded.type, map ? msgpack::type::MAP : msgpack::type::ARRAY);
  // The raw pointers below are indexed without a check, so the sizes have to agree first.
  ASSERT_EQ(map ? decoded.via.map.size : decoded.via.array.size, type.Count(collection));
  size_t position = 0;
  // Entries are matched by position, which means the writer has to use the same order as Foreach.
  type.Foreach(collection, [&](const void* key, const void* item) {
    if (map) ExpectDecoded(decoded.via.map.ptr[position].key, *type.Key, key);
    ExpectDecoded(map ? decoded.via.map.ptr[position].val : decoded.via.array.ptr[position], *type.Element, item);
    ++position;
  });
}

void ExpectPlain(const Oracle& decoded, const Value& value) {
  using enum msgpack::type::object_type;
  switch (value.Kind()) {
    case ValueKind::Bool:
      EXPECT_EQ(decoded.as<bool>(), value.As<bool>());
      break;
    case ValueKind::Float32:
      // The wire type counts as well as the value: a float that was sent as a double or an integer
      // fails.
      EXPECT_TRUE(decoded.type == FLOAT32 && decoded.as<float>() == value.As<float>());
      break;
    case ValueKind::Float64:
      EXPECT_TRUE(decoded.type == FLOAT64 && decoded.as<double>() == value.As<double>());
      break;
    case ValueKind::String:
      EXPECT_TRUE(decoded.type == STR && decoded.as<std::string>() == value.Contents());
      break;
    case ValueKind::Bytes:
      EXPECT_TRUE(decoded.type == BIN && decoded.as<Bytes>() == value.As<Bytes>());
      break;
    case ValueKind::DateTime:
      EXPECT_EQ(std::chrono::system_clock::to_time_t(decoded.as<std::chrono::system_clock::time_point>()),
                (value.As<DateTime>() - DateTime::UnixEpoch()).TotalSeconds());
      break;
    default:
      // The integer kinds meet here as int64, whatever form they took on the wire.
      EXPECT_EQ(decoded.as<int64_t>(), value.As<int64_t>());
  }
}

void ExpectDecoded(const Oracle& decoded, const Type& type, const void* value) {
  switch (type.Kind) {
    case TypeKind::Record:
      return ExpectRecord(decoded, type.Table(), value);
    case TypeKind::Pointer:
      // A pointer adds no layer to the wire, so the same decoded object is compared with its
      // target.
      return ExpectDecoded(decoded, *type.Element, type.Target(value));
    case TypeKind::List:
    case TypeKind::Map:
      return ExpectCollection(decoded, type, value);
    case TypeKind::Grid: {
      // Rows and columns come first, then the cells as one flat array, which is checked like a
      // list.
      const auto [rows, columns, items] = decoded.as<std::tuple<int32_t, int32_t, Oracle>>();
      EXPECT_EQ(std::pair(rows, columns), type.Shape(value));
      return ExpectCollection(items, type, value);
    }
    default:
      return ExpectPlain(decoded, type.ToValue(value));
  }
}

TEST(Schema, EveryMessageIsTheArrayThatItsTableDescribes) {
  const support::ShippedTables tables;  // some members are clamped by them
  RegisterFormatters::Execute();
  for (const RecordTable* table : AllTables()) {
    // Records without a message id are not tried by themselves, but those inside a message are
    // reached through its members.
    if (!table->MessageId) continue;
    SCOPED_TRACE(table->Name);
    const Type& type = *table->RecordType;
    std::string bytes;
    table->WithNew([&](void* message) {
      // Starts over for each message, so its values do not depend on which tables came before.
      int32_t next = 0;
      Fill(type, message, next);
      // Kept plain because the other implementation would see a compressed message as one opaque
      // extension.
      bytes = AsText(MessagePackSerializer::Serialize(type, message, Uncompressed));
      // The unpacked handle owns the decoded tree and lives until the end of this statement, so
      // the call has to be part of it.
      ExpectDecoded(*msgpack::unpack(bytes.data(), bytes.size()), type, message);
    });
    table->WithNew([&](void* readBack) {
      MessagePackSerializer::Deserialize(type, readBack, AsBytes(bytes));
      // The same bytes are now held against the object read from them, which tests the reader
      // apart from the writer.
      ExpectDecoded(*msgpack::unpack(bytes.data(), bytes.size()), type, readBack);
    });
  }
}

}  // namespace
}  // namespace serialisation
