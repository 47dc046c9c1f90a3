#pragma once

#include "common/core/Singleton.h"
#include "common/core/Strings.h"

namespace models {

// Finds forbidden words in any letter case. A keyword does not match inside a longer word of Latin letters, so that
// harmless words pass; in scripts without spaces it matches anywhere.
class IllegalWordManager : public Singleton<IllegalWordManager> {
 public:
  // Without a readable list, nothing is flagged.
  void Start();
  void Stop() {}

  bool Contains(std::string_view text) const;
  // Puts one `mask` in place of each character of a keyword.
  std::string Replace(std::string_view text, char mask) const;

 private:
  // For each byte, whether it belongs to a keyword.
  std::vector<bool> Mark(std::string_view text) const;

  std::vector<std::string> m_keywords;  // in lower case
};

}  // namespace models
