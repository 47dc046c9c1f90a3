#pragma once

#include "common/core/FunctionRef.h"
#include "common/records/Record.h"

namespace common {

enum class TypeKind : uint8_t {
  Bool,
  Int16,
  UInt16,
  Int32,
  Int64,
  Float32,
  Float64,
  Enum,
  DateTime,
  TimeSpan,
  String,   // the value begins with a std::string
  Bytes,    // the value begins with a `Bytes`
  Any,      // a `Value`
  Json,     // a `Shared<Json>`, for the free-form parts of tables
  Record,   // held by value
  Pointer,  // a `Shared` or an optional `Element`
  List,
  Grid,
  Map,
  Indexer,
};

enum class SyncMemberType : int32_t {
  Simple,
  IntKeyDictionary,
  LongKeyDictionary,
  StrKeyDictionary,
  List,
  Indexer,
  SyncObject
};

// Is given the address of a value to fill.
using Filler = FunctionRef<void(void*)>;

// What the codec, the JSON reader and synchronisation know of a C++ type, so that each is written once, over addresses.
// An operation that means nothing for the kind is null.
struct Type {
  TypeKind Kind;
  const std::type_info* Info;
  const Type* Element = nullptr;
  const Type* Key = nullptr;
  const RecordTable& (*Table)() = nullptr;

  // Makes the value zero or absent.
  void (*Reset)(void* value) = nullptr;
  bool (*IsAbsent)(const void* value) = nullptr;
  // Makes the value present and empty, or a new object; returns the address of its contents.
  void* (*Renew)(void* value) = nullptr;
  const void* (*Target)(const void* pointer) = nullptr;

  size_t (*Count)(const void* collection) = nullptr;
  // The key is null for a list or a grid.
  void (*Foreach)(const void* collection, FunctionRef<void(const void* key, const void* item)> visit) = nullptr;
  void (*Append)(void* list, Filler item) = nullptr;
  // Only for a list whose items lie side by side: the first of them.
  const void* (*Items)(const void* list) = nullptr;
  size_t ItemSize = 0;
  void (*Insert)(void* map, Filler key, Filler item) = nullptr;
  std::pair<int32_t, int32_t> (*Shape)(const void* grid) = nullptr;
  // Fills the first `count` items, row by row.
  void (*Reshape)(void* grid, int32_t rows, int32_t columns, size_t count, Filler item) = nullptr;

  // Only for the plain kinds, from `Bool` to `Any`.
  Value (*ToValue)(const void* value) = nullptr;
  void (*FromValue)(void* value, const Value& source) = nullptr;

  SyncMemberType SyncType = SyncMemberType::Simple;
  // The change-reporting collection, or the synchronised record that a pointer holds.
  Object* (*SyncObject)(void* value) = nullptr;
};

}  // namespace common
