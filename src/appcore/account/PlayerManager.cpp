#include "appcore/account/PlayerManager.h"

#include "appcore/sync/ClientSyncManager.h"

namespace appcore {

void PlayerManager::SetMyPlayer(Shared<Player> player) {
  if (player == m_myPlayer) return;
  const Shared<Player> old = std::exchange(m_myPlayer, player);
  ClientSyncManager::Instance().RemoveSyncObject(old);
  ClientSyncManager::Instance().AddSyncObject(player);
  OnMyPlayerChanged(*this, player, old);
}

}  // namespace appcore
