#include "network/web/NameValueCollection.h"

#include <algorithm>

#include "common/core/Strings.h"

namespace network {

NameValueCollection::NameValueCollection(std::initializer_list<Entry> entries) {
  for (const auto& [name, value] : entries) Add(name, value);
}

void NameValueCollection::Add(std::string_view name, std::string_view value) {
  Set(name, Contains(name) ? Get(name) + ',' + std::string(value) : std::string(value));
}

void NameValueCollection::Set(std::string_view name, std::string_view value) {
  if (const size_t index = IndexOf(name); index < size()) {
    m_entries[index].second = value;
  } else {
    m_entries.emplace_back(name, value);
  }
}

std::string NameValueCollection::Get(std::string_view name) const {
  const size_t index = IndexOf(name);
  return index < size() ? m_entries[index].second : std::string();
}

SortedParams NameValueCollection::ToSortedDictionary(
    const std::function<bool(const std::string&, const std::string&)>& filter) const {
  SortedParams sorted;
  for (const auto& [name, value] : m_entries) {
    if (!filter || filter(name, value)) sorted.emplace(name, value);
  }
  return sorted;
}

size_t NameValueCollection::IndexOf(std::string_view name) const {
  const auto found =
      std::ranges::find_if(m_entries, [&](const Entry& entry) { return EqualsIgnoreCase(entry.first, name); });
  return static_cast<size_t>(found - m_entries.begin());
}

}  // namespace network
