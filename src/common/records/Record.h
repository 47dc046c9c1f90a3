#pragma once

// All that the header of a record needs. Its table, in the .cpp file, needs "Describe.h".

#include "common/collections/Grid.h"
#include "common/collections/Nullable.h"
#include "common/core/Enum.h"
#include "common/core/Event.h"
#include "common/core/Ref.h"
#include "common/core/time/DateTime.h"
#include "common/records/Value.h"

// Declares a member that announces its changes: OBSERVED(type, name) or OBSERVED(type, name, start value).
#define OBSERVED(Type, Name, ...) \
  ::common::Observed<Type> Name { this, #Name __VA_OPT__(, ) __VA_ARGS__ }

namespace common {

struct MemberRules;
struct RecordTable;
template <class T>
class Rules;

// Throws for a class that has no table.
const RecordTable& TableOf(const std::type_info& type);

template <class T>
const RecordTable& TableOf() {
  static const RecordTable& table = TableOf(typeid(T));
  return table;
}

// A record whose `OBSERVED` members announce their changes.
class ObservableRecord : public Object {
 public:
  // The record and the member's name.
  Event<ObservableRecord&, std::string_view> PropertyChanged;

 private:
  friend class ObservedBase;

  mutable const std::type_info* m_tableType = nullptr;
  mutable const RecordTable* m_table = nullptr;
};

// The part of `Observed` that does not depend on the type.
class ObservedBase {
 public:
  ObservedBase(const ObservedBase&) = delete;
  ObservedBase& operator=(const ObservedBase&) = delete;

 protected:
  ObservedBase(ObservableRecord* owner, const char* name) : m_owner(owner), m_name(name) {}

  const MemberRules* FindRules() const;
  // Returns whether the member has a clamp.
  static bool Clamp(const MemberRules* rules, void* value);
  void Announce(const MemberRules* rules, const void* old, const void* now) const;

 private:
  ObservableRecord* m_owner;
  const char* m_name;
};

// A member of an `ObservableRecord`: read as `box.State()`, written as `box.State.Set(state)`.
template <class T>
class Observed : public ObservedBase {
 public:
  Observed(ObservableRecord* owner, const char* name, T start = T())
      : ObservedBase(owner, name), m_value(std::move(start)) {}

  const T& operator()() const { return m_value; }

  // Does nothing when the value, before or after the member's clamp, is the one held.
  void Set(T value) {
    if (Holds(value)) return;
    const MemberRules* rules = FindRules();
    if (Clamp(rules, &value) && Holds(value)) return;
    const T old = std::exchange(m_value, value);
    Announce(rules, &old, &value);
  }

  void Add(T amount) requires std::is_arithmetic_v<T> { Set(static_cast<T>(m_value + amount)); }

  // For a constructor's own values: no clamp, announcement or event.
  void SetSilently(T value) { m_value = std::move(value); }

  static constexpr size_t ValueOffset() { return offsetof(Observed, m_value); }

 private:
  bool Holds([[maybe_unused]] const T& value) const {
    if constexpr (std::same_as<T, String>) {
      return m_value == value && m_value.IsAbsent() == value.IsAbsent();
    } else if constexpr (!std::same_as<T, std::string> && requires { value.begin(); }) {
      return false;  // another collection is another value, whatever it holds
    } else {
      return m_value == value;
    }
  }

  T m_value;
};

// A record that the server keeps in step with the client, under its sync id.
class SyncRecord : public ObservableRecord {
 public:
  OBSERVED(int64_t, SyncId);
  OBSERVED(int32_t, UserId);

  // The key by which a server's store is partitioned.
  virtual int32_t DbHashCode() const { return UserId(); }
};

using IClientSyncObject = SyncRecord;

}  // namespace common
