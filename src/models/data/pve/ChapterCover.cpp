/*
 * Describes a player's chapter cover, and ties it by name to the define that holds its image and
 * awards.
 */
#include "models/data/pve/ChapterCover.h"

#include "common/config/DefineManager.h"
#include "common/records/Describe.h"

namespace models {

ENUM_NAMES(ChapterCoverState, Unfinished, Finished, Taken);
DEFINE(ChapterCoverDefine, Image, Awards);
RECORD(ChapterCover, SyncId, UserId, DefineName, State, Progress, MaxProgress);

void ChapterCover::Describe(Rules<ChapterCover>& rules) {
  rules.For(&ChapterCover::UserId).Announces({"DbHashCode"});
  // Define() is derived from DefineName, so a change of the name is announced as a change of the
  // define too.
  rules.For(&ChapterCover::DefineName).Announces({"Define"});
}

Shared<ChapterCoverDefine> ChapterCover::Define() const {
  return DefineManager::Instance().GetDefine<ChapterCoverDefine>(DefineName());
}

}  // namespace models
