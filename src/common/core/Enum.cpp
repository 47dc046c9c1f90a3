#include "common/core/Enum.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "common/core/EnumHelper.h"
#include "common/core/Strings.h"

namespace common {
namespace {

struct EnumMember {
  std::string_view Name;
  int32_t Value;
};

std::unordered_map<std::type_index, std::vector<EnumMember>>& Enums() {
  static std::unordered_map<std::type_index, std::vector<EnumMember>> enums;
  return enums;
}

template <class Predicate>
const EnumMember* FindMember(const std::type_info& type, Predicate matches) {
  const auto members = Enums().find(type);
  if (members == Enums().end()) return nullptr;
  const auto found = std::find_if(members->second.begin(), members->second.end(), matches);
  return found == members->second.end() ? nullptr : &*found;
}

}  // namespace

void detail::RegisterEnumMember(const std::type_info& type, std::string_view& names, int32_t value) {
  const size_t end = std::min(names.find(','), names.size());
  Enums()[type].push_back({Trim(names.substr(0, end)), value});
  names.remove_prefix(std::min(end + 1, names.size()));
}

std::vector<int32_t> EnumHelper::Values(const std::type_info& type) {
  std::vector<int32_t> values;
  if (const auto members = Enums().find(type); members != Enums().end()) {
    for (const EnumMember& member : members->second) values.push_back(member.Value);
  }
  std::ranges::stable_sort(values);
  return values;
}

std::string EnumName(const std::type_info& type, int32_t value) {
  const auto* member = FindMember(type, [&](const EnumMember& each) { return each.Value == value; });
  return member ? std::string(member->Name) : std::to_string(value);
}

std::optional<int32_t> ParseEnum(const std::type_info& type, std::string_view text) {
  int32_t bits = 0;
  for (const std::string& word : Split(text, ',')) {
    const auto* member =
        FindMember(type, [&](const EnumMember& each) { return EqualsIgnoreCase(each.Name, Trim(word)); });
    const auto value = member ? member->Value : ParseInt32(word);
    if (!value) return std::nullopt;
    bits |= *value;
  }
  return bits;
}

}  // namespace common
