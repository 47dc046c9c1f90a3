/*
 * Loads a list of keywords and finds or masks them in a text. `Contains` and `Replace` both rest
 * on `Mark`, which flags the bytes that keywords cover. `Start` fills the list they search, so
 * before it has run nothing is flagged.
 */
#include "models/account/IllegalWordManager.h"

#include "common/config/ConfigManager.h"
#include "common/core/log/Logger.h"

namespace models {

// Whether a position of a lower-case text lies between two Latin letters.
static bool SplitsWord(std::string_view text, size_t position) {
  const auto isLetter = [](char character) { return character >= 'a' && character <= 'z'; };
  return position > 0 && position < text.size() && isLetter(text[position - 1]) && isLetter(text[position]);
}

void IllegalWordManager::Start() {
  m_keywords.clear();
  TryAndLog([this] {
    const auto keywords = ConfigManager::Instance().TryGet<List<std::string>>("IllegalKeywords.json");
    if (!keywords) return;
    for (const std::string& keyword : *keywords) m_keywords.push_back(ToLower(keyword));
  });
}

bool IllegalWordManager::Contains(std::string_view text) const {
  const std::vector<bool> marks = Mark(text);
  return std::find(marks.begin(), marks.end(), true) != marks.end();
}

std::string IllegalWordManager::Replace(std::string_view text, char mask) const {
  const std::vector<bool> marks = Mark(text);
  std::string masked;
  for (size_t index = 0; index < text.size(); ++index) {
    // UTF-8 bytes of the form 10xxxxxx continue a character. Marked ones are dropped, so a
    // three-byte character becomes one mask.
    const bool continuesCharacter = (text[index] & 0xC0) == 0x80;
    if (!marks[index] || !continuesCharacter) masked += marks[index] ? mask : text[index];
  }
  return masked;
}

std::vector<bool> IllegalWordManager::Mark(std::string_view text) const {
  const std::string lower = ToLower(text);
  // `Replace` indexes these by the original text, which relies on lower-casing keeping the byte
  // count.
  std::vector<bool> marks(lower.size());
  for (const std::string& keyword : m_keywords) {
    for (size_t start = lower.find(keyword); start != lower.npos; start = lower.find(keyword, start + 1)) {
      // Both ends must be free of letters: "cat" in "concat" is passed over, because its start
      // lies between "n" and "c".
      if (SplitsWord(lower, start) || SplitsWord(lower, start + keyword.size())) continue;
      std::fill_n(marks.begin() + static_cast<ptrdiff_t>(start), keyword.size(), true);
    }
  }
  return marks;
}

}  // namespace models
