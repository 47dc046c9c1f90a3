#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/Namespaces.h"

namespace network {

using SortedParams = std::map<std::string, std::string>;

// Headers or query parameters: names in the order of adding, compared without regard to case.
class NameValueCollection {
 public:
  using Entry = std::pair<std::string, std::string>;

  NameValueCollection() = default;
  NameValueCollection(std::initializer_list<Entry> entries);

  // A further value of a name is joined to the earlier ones with a comma.
  void Add(std::string_view name, std::string_view value);
  void Set(std::string_view name, std::string_view value);

  bool Contains(std::string_view name) const { return IndexOf(name) < size(); }
  // Empty for a name that is absent.
  std::string Get(std::string_view name) const;

  SortedParams ToSortedDictionary(
      const std::function<bool(const std::string& name, const std::string& value)>& filter = {}) const;

  size_t size() const { return m_entries.size(); }
  auto begin() const { return m_entries.begin(); }
  auto end() const { return m_entries.end(); }

 private:
  size_t IndexOf(std::string_view name) const;

  std::vector<Entry> m_entries;
};

}  // namespace network
