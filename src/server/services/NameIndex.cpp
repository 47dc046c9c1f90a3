#include "server/services/NameIndex.h"

#include <algorithm>
#include <limits>

#include "common/core/Format.h"
#include "common/core/Strings.h"
#include "server/core/Texts.h"

namespace server {

void NameIndex::Set(int32_t userId, std::string_view name) {
  std::string lowered = ToLower(name);
  const auto [kept, added] = m_names.try_emplace(userId);
  std::string& held = kept->second;
  if (!added && held == lowered) return;
  // An entry for each character, at the first byte of its UTF-8 sequence, where a search's text, itself UTF-8, may
  // begin.
  const auto each = [&](const auto& step) {
    for (size_t from = 0; from < held.size(); ++from) {
      if ((static_cast<unsigned char>(held[from]) & 0xC0U) != 0x80U)
        step(Suffix{.Text = std::string_view(held).substr(from), .Inner = from > 0, .UserId = userId});
    }
  };
  each([&](const Suffix& suffix) { m_suffixes.erase(suffix); });
  held = std::move(lowered);
  each([&](const Suffix& suffix) { m_suffixes.insert(suffix); });
}

void NameIndex::Clear() {
  m_suffixes.clear();
  m_names.clear();
}

std::vector<int32_t> NameIndex::Search(std::string_view text, size_t count, int32_t exceptId) const {
  std::vector<int32_t> userIds;
  // As written on a row: digits alone, with no sign or leading zero.
  if (const auto id = ParseInt32(text); id && *id != exceptId && ToText(*id) == text && m_names.contains(*id))
    userIds.push_back(*id);
  const std::string part = ToLower(text);
  // A name holds the text at no more of its characters than it has, a name from the wire has no more than
  // `MaxNickNameLength`, and a longer one from before only finds its person once: so what a search reads is bounded by
  // what it answers.
  size_t reads = count * (MaxNickNameLength + 1);
  for (auto entry = From(part);
       entry != m_suffixes.end() && entry->Text.starts_with(part) && userIds.size() < count && reads > 0;
       ++entry, --reads) {
    if (entry->UserId != exceptId && std::ranges::find(userIds, entry->UserId) == userIds.end())
      userIds.push_back(entry->UserId);
  }
  return userIds;
}

bool NameIndex::IsNamed(std::string_view name) const {
  const std::string lowered = ToLower(name);
  // Of the entries of the same text, a whole name's come first.
  const auto entry = From(lowered);
  return entry != m_suffixes.end() && entry->Text == lowered && !entry->Inner;
}

std::set<NameIndex::Suffix>::const_iterator NameIndex::From(std::string_view text) const {
  return m_suffixes.lower_bound({.Text = text, .Inner = false, .UserId = std::numeric_limits<int32_t>::min()});
}

}  // namespace server
