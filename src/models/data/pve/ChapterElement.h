#pragma once

#include "common/config/Define.h"

namespace models {

// A keepsake that drops in a chapter and counts towards its cover.
struct ChapterElementDefine : Define {
  std::string Cover;
  std::string Image;
  std::string ObtainingDescription;
};

class ChapterElement : public SyncRecord {
 public:
  OBSERVED(String, DefineName);

  Shared<ChapterElementDefine> Define() const;

  static void Describe(Rules<ChapterElement>& rules);
};

}  // namespace models
