/*
 * Numbers the block list notices and the exchanges that add and remove a block. The add response
 * carries a Block, the remove response just a BlockId.
 */
#include "serialisation/social/BlockMessages.h"

#include "common/records/Describe.h"

namespace serialisation {

MESSAGE(1172, NotifyInitBlocksMsg, Blocks);
MESSAGE(1177, NotifyBlockInfoChangedMsg, BlockId, Info);

MESSAGE(1173, AddBlockReqMsg, BlockId);
MESSAGE(1174, AddBlockRspMsg, ErrorCode, Block);

MESSAGE(1175, RemoveBlockReqMsg, BlockId);
MESSAGE(1176, RemoveBlockRspMsg, ErrorCode, BlockId);

}  // namespace serialisation
