#pragma once

#include <bit>

#include "common/records/RecordTable.h"

namespace common {

namespace detail {

template <class Derived, class Base>
ptrdiff_t BaseOffset() {
  alignas(Derived) static char storage[sizeof(Derived)];
  return reinterpret_cast<char*>(static_cast<Base*>(reinterpret_cast<Derived*>(storage))) - storage;
}

}  // namespace detail

// What a change of one member does, in this order: `Clamp`, the store, `Before`, `Announces`, the member's own
// announcement, then each `Raises` and `After` as they were given.
template <class T, class V>
class MemberRulesOf {
 public:
  explicit MemberRulesOf(MemberRules& rules) : m_rules(rules) {}

  MemberRulesOf& Clamp(V (*clamp)(V)) {
    m_rules.Clamp = [clamp](void* value) { *static_cast<V*>(value) = clamp(*static_cast<V*>(value)); };
    return *this;
  }

  // For dropping what was cached from the old value.
  MemberRulesOf& Before(void (*step)(T&)) {
    m_rules.Before = [step](ObservableRecord& record) { step(static_cast<T&>(record)); };
    return *this;
  }

  // The members that are computed from this one.
  MemberRulesOf& Announces(std::initializer_list<std::string_view> dependants) {
    m_rules.Dependants.insert(m_rules.Dependants.end(), dependants);
    return *this;
  }

  // The member's own name is not announced.
  MemberRulesOf& Silent() {
    m_rules.Silent = true;
    return *this;
  }

  // An event of (record), (record, new value) or (record, old value, new value).
  template <class Holder, class... Args>
  MemberRulesOf& Raises(Event<Args...> Holder::*event) {
    return Then([event](T& record, [[maybe_unused]] const V& old, [[maybe_unused]] const V& now) {
      if constexpr (sizeof...(Args) == 1)
        (record.*event)(record);
      else if constexpr (sizeof...(Args) == 2)
        (record.*event)(record, now);
      else
        (record.*event)(record, old, now);
    });
  }

  MemberRulesOf& After(void (*step)(T&)) {
    m_rules.Steps = true;
    return Then([step](T& record, const V&, const V&) { step(record); });
  }
  MemberRulesOf& After(void (*step)(T&, const V& old, const V& now)) {
    m_rules.Steps = true;
    return Then(step);
  }

 private:
  template <class Step>
  MemberRulesOf& Then(Step step) {
    m_rules.After.push_back([step](ObservableRecord& record, const void* old, const void* now) {
      step(static_cast<T&>(record), *static_cast<const V*>(old), *static_cast<const V*>(now));
    });
    return *this;
  }

  MemberRules& m_rules;
};

// Handed to a record's `static void Describe(Rules<T>&)` when its table is built.
template <class T>
class Rules {
 public:
  explicit Rules(RecordTable& table) : m_table(table) {}

  template <class V, class Holder>
  MemberRulesOf<T, V> For(Observed<V> Holder::*member) {
    const Observed<V> T::*own = member;
    const auto offset = std::bit_cast<ptrdiff_t>(own) - detail::BaseOffset<T, ObservableRecord>();
    return MemberRulesOf<T, V>(detail::RulesAt(m_table, offset));
  }

 private:
  RecordTable& m_table;
};

}  // namespace common
