/*
 * Defines a player's block list as a notice with the full list and messages that concern one
 * entry. Entries are addressed by BlockId, and adding one answers with a Block record.
 */
#pragma once

#include "models/account/PlayerInfo.h"
#include "models/social/friends/Block.h"

namespace serialisation {

// The whole list.
struct NotifyInitBlocksMsg {
  List<Shared<Block>> Blocks;
};
struct NotifyBlockInfoChangedMsg {
  int32_t BlockId{};
  Shared<PlayerInfo> Info;
};

struct AddBlockReqMsg {
  int32_t BlockId{};
};
struct AddBlockRspMsg {
  int32_t ErrorCode{};
  // Qualified since the member and its type share the name `Block`.
  Shared<models::Block> Block;
};

struct RemoveBlockReqMsg {
  int32_t BlockId{};
};
struct RemoveBlockRspMsg {
  int32_t ErrorCode{};
  int32_t BlockId{};
};

}  // namespace serialisation
