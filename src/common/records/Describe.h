#pragma once

// The tables of records. Each goes in a .cpp file, in the namespace of its class, and lists public members:
//
//   RECORD(Room, RoomId, Gap, Teams);          travels; a member's position is its key
//   MESSAGE(1083, JoinRoomReqMsg, RoomId);     the same, with a message id
//   JSON_RECORD(ScoreItem, Level, Score);      a row of a content table; never travels
//
// Beside the names of members, a list may hold:
//
//   Inherits(Base)         first: the keys, members and rules of that class's table
//   Gap                    a key that no member has
//   Unsynced(Name)         a keyed member of a `SyncRecord` that the server never changes by name
//   Renamed(Name, "name")  a member that has another name in JSON
//   Computed(Name)         a const method whose result can be read by name, as property observers do
//   Local                  the members after it have names, but no keys

#include "common/records/Rules.h"
#include "common/records/TypeOf.h"

#define RECORD(Class, ...) TABLE_DEFINE(Class, true, std::nullopt, __VA_ARGS__)
#define MESSAGE(Id, Class, ...) TABLE_DEFINE(Class, true, Id, __VA_ARGS__)
#define JSON_RECORD(Class, ...) TABLE_DEFINE(Class, false, std::nullopt, __VA_ARGS__)

#define TABLE_DEFINE(Class, onWire, messageId, ...)                                          \
  [[maybe_unused]] static const bool PASTE(recordTable, __COUNTER__) =                       \
      ::common::detail::RegisterTable(typeid(Class), [](::common::RecordTable& table) {      \
        using Described = Class;                                                             \
        ::common::detail::TableBuilder<Described> builder(table, #Class, onWire, messageId); \
        __VA_OPT__(TABLE_RESCAN(TABLE_EACH_1(__VA_ARGS__)))                                  \
        builder.Finish();                                                                    \
      })

// An entry that names one of the TABLE_WORD macros expands to two arguments, and so displaces the plain member's form.
#define TABLE_ENTRY(entry) TABLE_SECOND(TABLE_WORD_##entry, TABLE_MEMBER(entry, #entry, true), );
#define TABLE_SECOND(...) TABLE_PICK_SECOND(__VA_ARGS__)
#define TABLE_PICK_SECOND(first, second, ...) second
#define TABLE_MEMBER(Name, text, synced) builder.Add<decltype(Described::Name)>(text, offsetof(Described, Name), synced)
#define TABLE_WORD_Inherits(Base) ~, builder.Inherit<Base>()
#define TABLE_WORD_Gap ~, builder.AddGap()
#define TABLE_WORD_Unsynced(Name) ~, TABLE_MEMBER(Name, #Name, false)
#define TABLE_WORD_Renamed(Name, text) ~, TABLE_MEMBER(Name, text, true)
#define TABLE_WORD_Computed(Name) ~, builder.AddComputed<&Described::Name>(#Name)
#define TABLE_WORD_Local ~, builder.EndKeys()

// Eight entries in each of 32 scans.
#define TABLE_EACH_1(entry, ...) TABLE_ENTRY(entry) __VA_OPT__(TABLE_EACH_2(__VA_ARGS__))
#define TABLE_EACH_2(entry, ...) TABLE_ENTRY(entry) __VA_OPT__(TABLE_EACH_3(__VA_ARGS__))
#define TABLE_EACH_3(entry, ...) TABLE_ENTRY(entry) __VA_OPT__(TABLE_EACH_4(__VA_ARGS__))
#define TABLE_EACH_4(entry, ...) TABLE_ENTRY(entry) __VA_OPT__(TABLE_EACH_5(__VA_ARGS__))
#define TABLE_EACH_5(entry, ...) TABLE_ENTRY(entry) __VA_OPT__(TABLE_EACH_6(__VA_ARGS__))
#define TABLE_EACH_6(entry, ...) TABLE_ENTRY(entry) __VA_OPT__(TABLE_EACH_7(__VA_ARGS__))
#define TABLE_EACH_7(entry, ...) TABLE_ENTRY(entry) __VA_OPT__(TABLE_EACH_8(__VA_ARGS__))
#define TABLE_EACH_8(entry, ...) TABLE_ENTRY(entry) __VA_OPT__(TABLE_EACH_AGAIN TABLE_CALL(__VA_ARGS__))
#define TABLE_EACH_AGAIN() TABLE_EACH_1
#define TABLE_CALL(...) ()(__VA_ARGS__)
#define TABLE_RESCAN(...) TABLE_RESCAN_2(TABLE_RESCAN_2(TABLE_RESCAN_2(TABLE_RESCAN_2(TABLE_RESCAN_2(__VA_ARGS__)))))
#define TABLE_RESCAN_2(...) TABLE_RESCAN_3(TABLE_RESCAN_3(TABLE_RESCAN_3(TABLE_RESCAN_3(TABLE_RESCAN_3(__VA_ARGS__)))))
#define TABLE_RESCAN_3(...) __VA_ARGS__

namespace common::detail {

// The steps that do not depend on the record's class.
class TableBuilderBase {
 public:
  template <class M>
  void Add(std::string_view name, size_t offset, bool synced) {
    Member member{.Name = name, .Offset = static_cast<ptrdiff_t>(offset), .Synced = synced && m_synced && m_keyed};
    if constexpr (IsInstance<M, Observed>) {
      using V = std::remove_cvref_t<std::invoke_result_t<M>>;
      member.ValueType = &TypeOf<V>;
      member.Offset += M::ValueOffset();
      member.SetObserved = [](void* address, Filler fill) {
        V value{};
        fill(&value);
        reinterpret_cast<M*>(static_cast<char*>(address) - M::ValueOffset())->Set(std::move(value));
      };
    } else {
      member.ValueType = &TypeOf<M>;
    }
    AddMember(m_table, member, m_keyed);
  }

  void AddGap() { AddMember(m_table, {}, true); }
  void EndKeys() { m_keyed = false; }

 protected:
  TableBuilderBase(RecordTable& table, bool synced) : m_table(table), m_synced(synced) {}

  RecordTable& m_table;

 private:
  bool m_synced;
  bool m_keyed = true;
};

template <class T>
class TableBuilder : public TableBuilderBase {
 public:
  TableBuilder(RecordTable& table, std::string_view name, bool onWire, std::optional<uint16_t> messageId)
      : TableBuilderBase(table, std::derived_from<T, SyncRecord>) {
    table.Name = name.substr(name.rfind(':') + 1);
    table.RecordType = &TypeOf<T>;
    table.OnWire = onWire;
    table.MessageId = messageId;
    if constexpr (std::derived_from<T, ObservableRecord>) {
      table.AsObservable = [](void* record) -> ObservableRecord& { return At<T>(record); };
    }
  }

  template <class Base>
  void Inherit() {
    InheritTable(m_table, TableOf<Base>(), BaseOffset<T, Base>());
  }

  template <auto Method>
  void AddComputed(std::string_view name) {
    const auto compute = [](const void* record) { return Value((At<T>(record).*Method)()); };
    const auto isMethod = [](const std::type_info& type, const void* method) {
      using Pointer = decltype(Method);
      return type == typeid(Pointer) && *static_cast<const Pointer*>(method) == Method;
    };
    AddMember(m_table, {.Name = name, .Compute = compute, .IsMethod = isMethod}, false);
  }

  void Finish() {
    if constexpr (std::is_default_constructible_v<T>) {
      m_table.WithNew = [](Filler use) {
        T record{};
        use(&record);
      };
      if constexpr (std::derived_from<T, ObservableRecord>) {
        m_table.Create = [](Filler fill) -> Shared<ObservableRecord> {
          Shared<T> record = New<T>();
          fill(record.Get());
          return record;
        };
      }
    }
    if constexpr (requires(Rules<T> & rules) { T::Describe(rules); }) {
      Rules<T> rules(m_table);
      T::Describe(rules);
    }
  }
};

}  // namespace common::detail
