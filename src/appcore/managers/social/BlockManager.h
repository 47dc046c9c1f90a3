#pragma once

#include "appcore/shell/Manager.h"
#include "serialisation/social/BlockMessages.h"

namespace appcore {

// The players whose chat lines and room invitations are dropped.
class BlockManager : public Manager<BlockManager> {
 public:
  // By `BlockId`.
  OrderedMap<int32_t, Shared<Block>> Blocks;

  Answer<const Shared<Block>&> OnAddBlock;
  Notice<> OnNotifyInitBlocks;
  // These two are raised only for a player who is on the list.
  Answer<const Shared<Block>&> OnRemoveBlock;
  Notice<const Shared<Block>&> OnNotifyBlockInfoChanged;

  void Start();
  void Stop();

  static bool IsBlocked(int32_t userId) { return Instance().Blocks.contains(userId); }

  int32_t AddBlock(int32_t blockId) { return SendRequest(AddBlockReqMsg{blockId}); }
  int32_t RemoveBlock(int32_t blockId) { return SendRequest(RemoveBlockReqMsg{blockId}); }

 private:
  void AddIfNew(const Shared<Block>& entry);

  void HandleNotifyInitBlocksRspMsg(const NotifyInitBlocksMsg& notice);
  void HandleAddBlockRspMsg(const AddBlockRspMsg& answer);
  void HandleRemoveBlockRspMsg(const RemoveBlockRspMsg& answer);
  void HandleNotifyBlockInfoChangedMsg(const NotifyBlockInfoChangedMsg& notice);
};

}  // namespace appcore
