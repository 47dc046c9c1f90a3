#include "serialisation/codec/Formatter.h"

#include "common/records/RecordTable.h"
#include "common/records/TypeOf.h"
#include "serialisation/codec/MessagePackReader.h"
#include "serialisation/codec/MessagePackWriter.h"
#include "serialisation/codec/Resolvers.h"

namespace serialisation {
namespace {

// Every record type has its table; a type made by hand without one is refused where it is used.
const RecordTable& TableOf(const Type& type) {
  if (!type.Table) throw SerializationError("A record type without its table");
  return type.Table();
}

using common::detail::At;
using Formatter::Deserialize;
using Formatter::Serialize;

// Enumerations are reached through their bytes, since their own types are not known here.
int32_t LoadInt32(const void* value) {
  int32_t number = 0;
  std::memcpy(&number, value, sizeof number);
  return number;
}
void StoreInt32(void* value, int32_t number) { std::memcpy(value, &number, sizeof number); }

void WriteRecord(MessagePackWriter& writer, const RecordTable& table, const void* record) {
  writer.WriteArrayHeader(table.KeyCount);
  // Most members are numbers, texts or small records such as points, and are spared the general road. Tests in this
  // order are better foreseen by the processor than a jump through a table.
  using enum KeyStep::Op;
  for (const KeyStep& step : table.KeySteps) {
    const void* value = static_cast<const char*>(record) + step.Offset;
    if (step.Kind == Int32) {
      writer.WriteInteger(LoadInt32(value));
    } else if (step.Kind == Int64) {
      writer.WriteInteger(At<int64_t>(value));
    } else if (step.Kind == String && !At<std::string>(value).empty()) {
      writer.WriteString(At<std::string>(value));
    } else if (step.Kind == Untyped) {
      writer.WriteValue(At<Value>(value));
    } else if (step.Kind == Header) {
      writer.WriteArrayHeader(step.Count);
    } else if (step.Kind == Nil) {
      writer.WriteNil();
    } else {
      Serialize(writer, *step.ValueType, value);
    }
  }
}

// A record of 32-bit numbers only, such as a point.
bool IsPlain(const RecordTable& table) {
  return std::ranges::all_of(table.KeySteps, [](const KeyStep& step) { return step.Kind == KeyStep::Op::Int32; });
}

void WritePlainRecord(MessagePackWriter& writer, const RecordTable& table, const char* record) {
  writer.WriteArrayHeader(table.KeyCount);
  for (const KeyStep& step : table.KeySteps) writer.WriteInteger(LoadInt32(record + step.Offset));
}

void WriteCollection(MessagePackWriter& writer, const Type& type, const void* collection) {
  if (type.Kind == TypeKind::Grid) {
    const auto [rows, columns] = type.Shape(collection);
    writer.WriteArrayHeader(3);
    writer.WriteInteger(rows);
    writer.WriteInteger(columns);
  }
  const size_t count = type.Count(collection);
  type.Kind == TypeKind::Map ? writer.WriteMapHeader(count) : writer.WriteArrayHeader(count);
  const RecordTable* table = type.Element->Table ? &type.Element->Table() : nullptr;
  if (type.Items) {
    const auto* item = static_cast<const char*>(type.Items(collection));
    const char* const end = item + count * type.ItemSize;
    if (table && IsPlain(*table)) {
      for (; item != end; item += type.ItemSize) WritePlainRecord(writer, *table, item);
    } else {
      for (; item != end; item += type.ItemSize) {
        table ? WriteRecord(writer, *table, item) : Serialize(writer, *type.Element, item);
      }
    }
    return;
  }
  type.Foreach(collection, [&](const void* key, const void* item) {
    if (key) Serialize(writer, *type.Key, key);
    table ? WriteRecord(writer, *table, item) : Serialize(writer, *type.Element, item);
  });
}

void Zero(const Type& type, void* value) {
  if (type.Reset) return type.Reset(value);
  if (type.Kind != TypeKind::Record) return;
  for (const Member& member : TableOf(type).Keys()) {
    if (member.ValueType) member.Write(value, [&](void* target) { Zero(*member.ValueType, target); });
  }
}

// How the keys of a record of one class are read. Records come in runs of one class, such as a board's cells, so the
// answer for the last class is kept.
struct ReadPlan {
  // Whether the observed members of a record that nobody has seen yet may be stored in place, as its constructor
  // stores them: true unless a rule of its class clamps a value or derives one member from another. Nobody listens to
  // such a record, so only the caches that its rules drop are left to drop, once it is whole.
  bool StoresInPlace = false;
  // Whether a member of its own is observed, and so is set through its observer unless it is stored in place.
  bool Observed = false;
  // Whether its keys may be read step by step, as `WriteRecord` writes them: true unless a record that it holds by
  // value has observed members of its own.
  bool BySteps = false;
};

bool HasObserved(const RecordTable& table) {
  return std::ranges::any_of(table.Keys(), [](const Member& member) { return member.SetObserved != nullptr; });
}

const ReadPlan& PlanOf(const RecordTable& table) {
  thread_local const RecordTable* lastTable = nullptr;
  thread_local ReadPlan lastPlan;
  if (std::exchange(lastTable, &table) != &table) {
    lastPlan = {.StoresInPlace = std::ranges::none_of(
                    table.Rules, [](const MemberRules& rules) { return rules.Clamp || rules.Steps; }),
                .Observed = HasObserved(table),
                .BySteps = std::ranges::none_of(table.KeySteps, [](const KeyStep& step) {
                  return step.Kind == KeyStep::Op::Header && HasObserved(TableOf(*step.ValueType));
                })};
  }
  return lastPlan;
}

// The keys after a record's array header, which said that `left` of them are given; the others are left at their
// start values, and any more are skipped.
void ReadKeys(MessagePackReader& reader, const RecordTable& table, void* record, bool inPlace, size_t left) {
  for (const Member& member : table.Keys()) {
    const bool given = left > 0;
    left -= given;
    if (given && (inPlace || !member.SetObserved) && member.ValueType) {
      const Type& type = *member.ValueType;
      if (type.Kind == TypeKind::Int32) {
        At<int32_t>(member.In(record)) = reader.ReadInteger<int32_t>();  // the commonest member
      } else {
        Deserialize(reader, type, member.In(record));
      }
    } else if (member.ValueType) {
      const Type& type = *member.ValueType;
      member.Write(record, [&](void* value) { given ? Deserialize(reader, type, value) : Zero(type, value); });
    } else if (given) {
      reader.Skip();
    }
  }
  for (; left > 0; --left) reader.Skip();
}

// The same keys stored in place in one loop over the record's steps, while the wire gives every key of each record
// held by value; one that gives more or fewer is read key by key.
void ReadSteps(MessagePackReader& reader, std::span<const KeyStep> steps, char* record) {
  using enum KeyStep::Op;
  for (auto step = steps.begin(); step != steps.end(); ++step) {
    void* value = record + step->Offset;
    if (step->Kind == Int32) {
      StoreInt32(value, reader.ReadInteger<int32_t>());
    } else if (step->Kind == Int64) {
      At<int64_t>(value) = reader.ReadInteger<int64_t>();
    } else if (step->Kind == String) {
      const Type& type = *step->ValueType;
      if (type.Reset && reader.TryReadNil()) {
        type.Reset(value);
      } else {
        At<std::string>(type.Renew(value)) = reader.ReadString();
      }
    } else if (step->Kind == Header) {
      if (reader.TryReadNil()) throw SerializationError("typecode is null, struct not supported");
      reader.Reserve(step->Count);
      if (const size_t given = reader.ReadArrayHeader(); given != step->Count) {
        const RecordTable& held = TableOf(*step->ValueType);
        ReadKeys(reader, held, value, false, given);
        step += static_cast<ptrdiff_t>(held.KeySteps.size());
      }
    } else if (step->Kind == Nil) {
      reader.Skip();
    } else {
      Deserialize(reader, *step->ValueType, value);
    }
  }
}

void ReadRecord(MessagePackReader& reader, const RecordTable& table, void* record, bool fresh) {
  if (reader.TryReadNil()) throw SerializationError("typecode is null, struct not supported");
  const MessagePackReader::Nesting nesting(reader);
  reader.Reserve(table.KeyCount);
  const ReadPlan& plan = PlanOf(table);
  const bool inPlace = fresh && plan.StoresInPlace;
  const size_t given = reader.ReadArrayHeader();
  if (given == table.KeyCount && (inPlace || !plan.Observed) && plan.BySteps) {
    ReadSteps(reader, table.KeySteps, static_cast<char*>(record));
  } else {
    ReadKeys(reader, table, record, inPlace, given);
  }
  if (!inPlace) return;
  for (const MemberRules& rules : table.Rules) {
    if (rules.Before) rules.Before(table.AsObservable(record));
  }
}

void ReadList(MessagePackReader& reader, const Type& type, void* list) {
  type.Renew(list);
  for (size_t left = reader.ReadArrayHeader(); left > 0; --left) {
    type.Append(list, [&](void* item) { Deserialize(reader, *type.Element, item); });
  }
}

void ReadMap(MessagePackReader& reader, const Type& type, void* map) {
  type.Renew(map);
  for (size_t left = reader.ReadMapHeader(); left > 0; --left) {
    if (reader.TryReadNil()) throw SerializationError("A map's key is nil.");
    type.Insert(
        map, [&](void* key) { Deserialize(reader, *type.Key, key); },
        [&](void* item) { Deserialize(reader, *type.Element, item); });
  }
}

void ReadGrid(MessagePackReader& reader, const Type& type, void* grid) {
  if (reader.ReadArrayHeader() != 3) throw SerializationError("Invalid T[,] format");
  const auto rows = reader.ReadInteger<int32_t>(), columns = reader.ReadInteger<int32_t>();
  reader.Reserve(static_cast<uint64_t>(int64_t{rows} * columns));
  type.Reshape(grid, rows, columns, reader.ReadArrayHeader(),
               [&](void* item) { Deserialize(reader, *type.Element, item); });
}

void ReadBytes(MessagePackReader& reader, const Type& type, void* value) {
  const ByteSpan bytes = reader.ReadBinary();
  At<Bytes>(type.Renew(value)).assign(bytes.begin(), bytes.end());
}

// The target of a pointer is a record that the reader has just made.
void ReadTarget(MessagePackReader& reader, const Type& type, void* target) {
  if (type.Kind != TypeKind::Record) return Deserialize(reader, type, target);
  if (type.Reset && reader.TryReadNil()) return type.Reset(target);
  ReadRecord(reader, TableOf(type), target, true);
}

}  // namespace

void Formatter::Serialize(MessagePackWriter& writer, const Type& type, const void* value) {
  if (type.IsAbsent && type.IsAbsent(value)) return writer.WriteNil();
  switch (type.Kind) {
    case TypeKind::Bool:
      return writer.WriteBool(At<bool>(value));
    case TypeKind::Int16:
      return writer.WriteInteger(At<int16_t>(value));
    case TypeKind::UInt16:
      return writer.WriteInteger(At<uint16_t>(value));
    case TypeKind::Int32:
    case TypeKind::Enum:
      return writer.WriteInteger(LoadInt32(value));
    case TypeKind::Int64:
      return writer.WriteInteger(At<int64_t>(value));
    case TypeKind::Float32:
      return writer.WriteFloat32(At<float>(value));
    case TypeKind::Float64:
      return writer.WriteFloat64(At<double>(value));
    case TypeKind::DateTime:
      return writer.WriteDateTime(At<DateTime>(value));
    case TypeKind::TimeSpan:
      return writer.WriteInteger(At<TimeSpan>(value).Ticks);
    case TypeKind::String:
      return writer.WriteString(At<std::string>(value));
    case TypeKind::Bytes:
      return writer.WriteBinary(At<Bytes>(value));
    case TypeKind::Any:
      return writer.WriteValue(At<Value>(value));
    case TypeKind::Record:
      return WriteRecord(writer, TableOf(type), value);
    case TypeKind::Pointer:
      return Serialize(writer, *type.Element, type.Target(value));
    case TypeKind::List:
    case TypeKind::Grid:
    case TypeKind::Map:
      return WriteCollection(writer, type, value);
    case TypeKind::Json:
    case TypeKind::Indexer:
      ThrowNotRegistered(type);
  }
}

void Formatter::Deserialize(MessagePackReader& reader, const Type& type, void* value) {
  if (type.Kind >= TypeKind::String && type.Reset && reader.TryReadNil()) return type.Reset(value);
  switch (type.Kind) {
    case TypeKind::Bool:
      At<bool>(value) = reader.ReadBool();
      return;
    case TypeKind::Int16:
      At<int16_t>(value) = reader.ReadInteger<int16_t>();
      return;
    case TypeKind::UInt16:
      At<uint16_t>(value) = reader.ReadInteger<uint16_t>();
      return;
    case TypeKind::Int32:
    case TypeKind::Enum:
      return StoreInt32(value, reader.ReadInteger<int32_t>());
    case TypeKind::Int64:
      At<int64_t>(value) = reader.ReadInteger<int64_t>();
      return;
    case TypeKind::Float32:
      At<float>(value) = static_cast<float>(reader.ReadReal());
      return;
    case TypeKind::Float64:
      At<double>(value) = reader.ReadReal();
      return;
    case TypeKind::DateTime:
      At<DateTime>(value) = reader.ReadDateTime();
      return;
    case TypeKind::TimeSpan:
      At<TimeSpan>(value).Ticks = reader.ReadInteger<int64_t>();
      return;
    case TypeKind::String:
      At<std::string>(type.Renew(value)) = reader.ReadString();
      return;
    case TypeKind::Bytes:
      return ReadBytes(reader, type, value);
    case TypeKind::Any:
      At<Value>(value) = reader.ReadValue();
      return;
    case TypeKind::Record:
      return ReadRecord(reader, TableOf(type), value, false);
    case TypeKind::Pointer:
      return ReadTarget(reader, *type.Element, type.Renew(value));
    case TypeKind::List:
      return ReadList(reader, type, value);
    case TypeKind::Grid:
      return ReadGrid(reader, type, value);
    case TypeKind::Map:
      return ReadMap(reader, type, value);
    case TypeKind::Json:
    case TypeKind::Indexer:
      ThrowNotRegistered(type);
  }
}

}  // namespace serialisation
