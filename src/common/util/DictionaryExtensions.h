#pragma once

#include <type_traits>
#include <utility>
#include <vector>

namespace common {

// Removes the entries that pass `onCheck(key, value)` and reports each to `onRemoved(key, value)`. All are
// checked before any is removed, and a dictionary with a `Remove` of its own announces each removal.
template <class Dictionary, class Check, class Removed>
void RemoveAll(Dictionary& dictionary, Check onCheck, Removed onRemoved) {
  using Entry = std::remove_cvref_t<decltype(*dictionary.begin())>;
  std::vector<Entry> doomed;
  for (const Entry& entry : dictionary) {
    if (const auto& [key, value] = entry; onCheck(key, value)) doomed.push_back(entry);
  }
  const auto remove = [](auto& from, const auto& key) -> bool {
    if constexpr (requires { from.Remove(key); }) {
      return from.Remove(key);
    } else {
      return from.erase(key) != 0;
    }
  };
  for (const auto& [key, value] : doomed) {
    if (remove(dictionary, key)) onRemoved(key, value);
  }
}

template <class Dictionary, class Check>
void RemoveAll(Dictionary& dictionary, Check onCheck) {
  RemoveAll(dictionary, std::move(onCheck), [](const auto&, const auto&) {});
}

}  // namespace common
