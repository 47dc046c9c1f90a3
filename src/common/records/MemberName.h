#pragma once

#include <bit>

#include "common/records/Record.h"

namespace common {

namespace detail {

// Throw when the table does not list the member.
std::string_view ObservedName(const RecordTable& table, ptrdiff_t valueOffset);
std::string_view ComputedName(const RecordTable& table, const std::type_info& type, const void* method);

}  // namespace detail

// The name under which a member of R announces its changes, found in R's table from a pointer to the member:
// `&Player::Coin` for an observed one, `&Player::VipLevel` for a computed one. A member that the table does not list
// is announced under no name that a follower could wait for, so it throws as the name is made.
//
//   static const MemberName<LineCell> state(&LineCell::State);
//   if (name == state) ...
template <class R>
class MemberName {
 public:
  // Not explicit, so that a list of pointers reads as a list of names.
  template <class V, class Holder>
  requires std::derived_from<R, Holder> MemberName(Observed<V> Holder::*member)
      : m_name(detail::ObservedName(TableOf<R>(), std::bit_cast<ptrdiff_t>(static_cast<Observed<V> R::*>(member)) +
                                                      static_cast<ptrdiff_t>(Observed<V>::ValueOffset()))) {}

  template <class Result, class Holder>
  requires std::derived_from<R, Holder> MemberName(Result (Holder::*method)() const)
      : m_name(detail::ComputedName(TableOf<R>(), typeid(method), &method)) {}

  operator std::string_view() const { return m_name; }
  friend bool operator==(const MemberName& member, std::string_view name) { return member.m_name == name; }

 private:
  std::string_view m_name;
};

}  // namespace common
