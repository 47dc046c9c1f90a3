/*
 * Lists a block entry's members and announces `DbHashCode` along with `UserId`.
 */
#include "models/social/friends/Block.h"

#include "common/records/Describe.h"

namespace models {

RECORD(Block, UserId, BlockId, Info);

void Block::Describe(Rules<Block>& rules) { rules.For(&Block::UserId).Announces({"DbHashCode"}); }

}  // namespace models
