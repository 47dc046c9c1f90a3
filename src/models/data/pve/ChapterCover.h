/*
 * Keeps what is the same for all players, the define, apart from one player's synchronised
 * progress; DefineName links the two.
 */
#pragma once

#include "common/config/Define.h"

namespace models {

// A chapter's page in the collection book.
struct ChapterCoverDefine : Define {
  std::string Image;
  List<std::string> Awards;
};

enum class ChapterCoverState : int32_t { Unfinished, Finished, Taken };

// The define is not stored, but found through DefineName when asked for.
class ChapterCover : public SyncRecord {
 public:
  OBSERVED(String, DefineName);
  OBSERVED(ChapterCoverState, State);
  OBSERVED(int32_t, Progress);
  OBSERVED(int32_t, MaxProgress);

  Shared<ChapterCoverDefine> Define() const;

  static void Describe(Rules<ChapterCover>& rules);
};

}  // namespace models
