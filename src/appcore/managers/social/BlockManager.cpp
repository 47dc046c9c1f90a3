#include "appcore/managers/social/BlockManager.h"

namespace appcore {

void BlockManager::Start() {
  Handle(&BlockManager::HandleNotifyInitBlocksRspMsg);
  Handle(&BlockManager::HandleAddBlockRspMsg);
  Handle(&BlockManager::HandleRemoveBlockRspMsg);
  Handle(&BlockManager::HandleNotifyBlockInfoChangedMsg);
}

void BlockManager::Stop() {
  Manager::Stop();
  Blocks.clear();
}

void BlockManager::AddIfNew(const Shared<Block>& entry) {
  if (entry && !IsBlocked(entry->BlockId())) Blocks.Add(entry->BlockId(), entry);
}

void BlockManager::HandleNotifyInitBlocksRspMsg(const NotifyInitBlocksMsg& notice) {
  Blocks.clear();
  for (const auto& entry : notice.Blocks) AddIfNew(entry);
  OnNotifyInitBlocks(*this);
}

void BlockManager::HandleAddBlockRspMsg(const AddBlockRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) AddIfNew(answer.Block);
  OnAddBlock(*this, answer.ErrorCode, answer.Block);
}

void BlockManager::HandleRemoveBlockRspMsg(const RemoveBlockRspMsg& answer) {
  const Shared<Block> entry = Blocks.GetOrDefault(answer.BlockId);
  if (!entry) return;
  if (answer.ErrorCode == EC::Success) Blocks.erase(answer.BlockId);
  OnRemoveBlock(*this, answer.ErrorCode, entry);
}

void BlockManager::HandleNotifyBlockInfoChangedMsg(const NotifyBlockInfoChangedMsg& notice) {
  const Shared<Block> entry = Blocks.GetOrDefault(notice.BlockId);
  if (!entry) return;
  entry->Info.Set(notice.Info);
  OnNotifyBlockInfoChanged(*this, entry);
}

}  // namespace appcore
