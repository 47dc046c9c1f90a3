#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common/collections/OrderedMap.h"
#include "common/core/Strings.h"

namespace common {

// A container that reads as empty when it is absent, and remembers the difference for the wire. It starts absent, and
// is present once it holds something, was assigned a container or was cleared.
template <class Container>
class Nullable : public Container {
 public:
  Nullable() = default;
  Nullable(std::nullptr_t) {}
  Nullable(Container contents) : Container(std::move(contents)), m_present(true) {}
  Nullable(std::initializer_list<typename Container::value_type> items) requires(
      !std::is_same_v<Container, std::string>)
      : Container(items), m_present(true) {}
  Nullable(const char* text) requires std::is_same_v<Container, std::string> : Container(text), m_present(true) {}
  explicit Nullable(std::string_view text) requires std::is_same_v<Container, std::string> : Container(text),
                                                                                             m_present(true) {}

  static Nullable Empty() { return Container(); }

  bool IsAbsent() const { return !m_present && this->empty(); }
  void clear() {
    Container::clear();
    m_present = true;
  }

 private:
  bool m_present = false;
};

// A vector that throws on a bad index, which may come from the wire or from a table.
template <class T>
class CheckedVector : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  CheckedVector(std::vector<T> items) : std::vector<T>(std::move(items)) {}

  int32_t Count() const { return static_cast<int32_t>(this->size()); }
  bool HasIndex(int64_t index) const { return index >= 0 && index < Count(); }
  bool Contains(const T& item) const { return std::find(this->begin(), this->end(), item) != this->end(); }

  decltype(auto) operator[](int64_t index) { return std::vector<T>::operator[](Checked(index)); }
  decltype(auto) operator[](int64_t index) const { return std::vector<T>::operator[](Checked(index)); }

 private:
  size_t Checked(int64_t index) const {
    if (!HasIndex(index)) ThrowIndexOutOfRange(index, this->size());
    return static_cast<size_t>(index);
  }
};

using String = Nullable<std::string>;
using Binary = Nullable<Bytes>;

template <class T>
class List : public Nullable<CheckedVector<T>> {
 public:
  using Nullable<CheckedVector<T>>::Nullable;
  List() = default;
  List(std::vector<T> items) : Nullable<CheckedVector<T>>(CheckedVector<T>(std::move(items))) {}

  static List Empty() { return std::vector<T>(); }
};

template <class K, class V>
using Dictionary = Nullable<OrderedMap<K, V>>;

template <class K, class V>
using SortedList = Nullable<std::map<K, V>>;

}  // namespace common
