/*
 * Renders the tables of the records on the wire as one JSON text. WireSchemaJson walks the tables,
 * RecordJson writes an entry for each, and WireTypeName spells a member's type by recursing into
 * its key and element.
 */
#include "serialisation/codec/WireSchema.h"

#include "common/core/Format.h"
#include "common/records/RecordTable.h"
#include "serialisation/codec/Resolvers.h"

namespace serialisation {
namespace {

// A table named Foo with id 7 and one int32 member Bar gives "Foo": {"id": 7, "keys": [["Bar",
// "int32"]]}.
std::string RecordJson(const RecordTable& table) {
  std::vector<std::string> keys;
  for (const Member& member : table.Keys()) {
    // An entry without a type still takes its place, as null, so that the position in the list
    // stays the position in Keys().
    keys.push_back(member.ValueType ? Format(R"(["{0}", "{1}"])", member.Name, WireTypeName(*member.ValueType))
                                    : "null");
  }
  // A record without a message id of its own gets a JSON null here, not a quoted word.
  const std::string id = table.MessageId ? ToText(*table.MessageId) : "null";
  return Format(R"(  "{0}": {{"id": {1}, "keys": [{2}]}})", table.Name, id, Join(keys, ", "));
}

}  // namespace

std::string WireTypeName(const Type& type) {
  switch (type.Kind) {
    case TypeKind::Bool:
      return "bool";
    case TypeKind::Int16:
      return "int16";
    case TypeKind::UInt16:
      return "uint16";
    case TypeKind::Int32:
      return "int32";
    case TypeKind::Int64:
      return "int64";
    case TypeKind::Float32:
      return "float32";
    case TypeKind::Float64:
      return "float64";
    case TypeKind::Enum:
      return "enum";
    case TypeKind::DateTime:
      return "datetime";
    case TypeKind::TimeSpan:
      return "timespan";
    case TypeKind::String:
      return "string";
    case TypeKind::Bytes:
      return "bytes";
    case TypeKind::Any:
      return "any";
    // Gives the name alone and does not descend into members, so a record that contains itself
    // cannot recurse without end.
    case TypeKind::Record:
      return std::string(type.Table().Name);
    // The pointer leaves no trace in the name: a list of pointers to Room reads list<Room>.
    case TypeKind::Pointer:
      return WireTypeName(*type.Element);
    case TypeKind::List:
      return Format("list<{0}>", WireTypeName(*type.Element));
    case TypeKind::Grid:
      return Format("grid<{0}>", WireTypeName(*type.Element));
    case TypeKind::Map:
      return Format("map<{0},{1}>", WireTypeName(*type.Key), WireTypeName(*type.Element));
    default:
      ThrowNotRegistered(type);
  }
}

std::string WireSchemaJson() {
  std::vector<std::string> records;
  for (const RecordTable* table : AllTables()) {
    if (table->OnWire) records.push_back(RecordJson(*table));
  }
  // Doubled braces come out as single ones. Joining puts the comma only between entries, which
  // JSON requires.
  return Format("{{\"records\": {{\n{0}\n}}}}\n", Join(records, ",\n"));
}

}  // namespace serialisation
