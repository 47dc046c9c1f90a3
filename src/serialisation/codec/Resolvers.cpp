/*
 * Decides whether a type may go on the wire by recursing into its element type, and checks the
 * members of all records on the wire against that answer. CompositeResolver asks the three
 * resolvers in turn, and two of them call it back for the element, so a nested collection unwinds
 * until it reaches a leaf.
 */
#include "serialisation/codec/Resolvers.h"

#include "common/core/Format.h"
#include "common/records/RecordTable.h"
#include "serialisation/codec/MessagePackCode.h"

namespace serialisation {
namespace {

// A pointer is left out even when SyncObject is set, so GeneratedResolver answers for it through
// its element.
bool IsSyncCollection(const Type& type) { return type.SyncObject && type.Kind != TypeKind::Pointer; }

}  // namespace

bool GeneratedResolver::Resolves(const Type& type) {
  // Looks at the table alone and not at the members, so a record that refers to itself ends the
  // recursion here.
  if (type.Kind == TypeKind::Record) return type.Table().OnWire;
  if (type.Element) return !IsSyncCollection(type) && CompositeResolver::Resolves(*type.Element);
  return type.Kind == TypeKind::Enum;
}

bool CustomResolver::Resolves(const Type& type) {
  return IsSyncCollection(type) && type.Element && CompositeResolver::Resolves(*type.Element);
}

// Rests on the order of TypeKind: a kind placed before Any is accepted here with no further check,
// Enum excepted.
bool StandardResolver::Resolves(const Type& type) { return type.Kind <= TypeKind::Any && type.Kind != TypeKind::Enum; }

bool CompositeResolver::Resolves(const Type& type) {
  return GeneratedResolver::Resolves(type) || CustomResolver::Resolves(type) || StandardResolver::Resolves(type);
}

void ThrowNotRegistered(const Type& type) {
  throw SerializationError(Format("{0} is not registered in resolver: CompositeResolver", TypeName(*type.Info)));
}

void RegisterFormatters::Execute() {
  for (const RecordTable* table : AllTables()) {
    if (!table->OnWire) continue;
    for (const Member& member : table->Keys()) {
      // An entry without a ValueType has nothing to resolve and is passed over; the first member
      // that fails ends the whole run.
      if (member.ValueType && !CompositeResolver::Resolves(*member.ValueType)) ThrowNotRegistered(*member.ValueType);
    }
  }
}

}  // namespace serialisation
