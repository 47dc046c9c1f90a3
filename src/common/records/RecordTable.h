#pragma once

#include <functional>
#include <optional>

#include "common/records/Type.h"

namespace common {

// One named member of a record.
struct Member {
  std::string_view Name;
  // Null for a gap among the keys, and for a computed member.
  const Type* ValueType = nullptr;
  ptrdiff_t Offset = 0;
  // Whether the server may change it by name; `ValueType->SyncType` says how.
  bool Synced = false;
  // Only for an observed member: fills a new value and sets it.
  void (*SetObserved)(void* value, Filler fill) = nullptr;
  // Only for a computed member; `Offset` leads to the class that declares it.
  Value (*Compute)(const void* record) = nullptr;
  // Only for a computed member: whether the method pointer at `method`, of that type, is the one that computes it.
  bool (*IsMethod)(const std::type_info& type, const void* method) = nullptr;

  void* In(void* record) const { return static_cast<char*>(record) + Offset; }
  const void* In(const void* record) const { return static_cast<const char*>(record) + Offset; }

  void Write(void* record, Filler fill) const {
    if (SetObserved) return SetObserved(In(record), fill);
    fill(In(record));
  }
};

// One step of writing a record's keys in a single loop: a member, a gap, or the array header of a record held by value,
// whose own steps follow it in place.
struct KeyStep {
  enum class Op : uint8_t { Nil, Int32, Int64, String, Untyped, Header, Other };
  Op Kind = Op::Nil;
  uint32_t Count = 0;  // of a header's keys
  ptrdiff_t Offset = 0;
  const Type* ValueType = nullptr;
};

// What a change of one observed member does; see `Rules`.
struct MemberRules {
  ptrdiff_t Offset = 0;  // of the member from its `ObservableRecord`
  std::function<void(void* value)> Clamp;
  std::function<void(ObservableRecord&)> Before;
  std::vector<std::string_view> Dependants;
  bool Silent = false;
  std::vector<std::function<void(ObservableRecord&, const void* old, const void* now)>> After;
  // Whether one of `After` is a step of the record's own rather than an event that it raises.
  bool Steps = false;
};

// The one description of a record, from which its wire form, its JSON form and its by-name access follow.
struct RecordTable {
  std::string_view Name;
  const Type* RecordType = nullptr;
  // False for the rows of content tables.
  bool OnWire = false;
  std::optional<uint16_t> MessageId;
  // The first `KeyCount` members travel, each under its position; the others are local.
  std::vector<Member> Members;
  size_t KeyCount = 0;
  std::vector<MemberRules> Rules;
  // The keys, with those of the records that they hold by value spliced in; made once the table is whole.
  std::vector<KeyStep> KeySteps;
  // Makes a record with its start values and hands its address to `use`; null for an abstract class.
  void (*WithNew)(Filler use) = nullptr;
  // Only for an observable record: makes one and lets `fill` write its members.
  Shared<ObservableRecord> (*Create)(Filler fill) = nullptr;
  // Only for an observable record: the record at that address, as one.
  ObservableRecord& (*AsObservable)(void* record) = nullptr;

  std::span<const Member> Keys() const { return {Members.data(), KeyCount}; }
  const Member* Find(std::string_view name) const;
  // The observed member whose value lies at that offset from the record's start.
  const Member* FindObserved(ptrdiff_t valueOffset) const;
  // The computed member of that method, which `method` points to.
  const Member* FindComputed(const std::type_info& type, const void* method) const;
};

const RecordTable* FindTable(const std::type_info& type);
// Every table of the program, by name.
std::vector<const RecordTable*> AllTables();

namespace detail {

// Tables are built at their first use, so that one may inherit from another whatever the order of start-up.
bool RegisterTable(const std::type_info& type, void (*build)(RecordTable&));
void InheritTable(RecordTable& table, const RecordTable& base, ptrdiff_t baseOffset);
void AddMember(RecordTable& table, const Member& member, bool keyed);
void AddKeySteps(std::vector<KeyStep>& steps, const RecordTable& table, ptrdiff_t offset);
MemberRules& RulesAt(RecordTable& table, ptrdiff_t offset);

}  // namespace detail
}  // namespace common
