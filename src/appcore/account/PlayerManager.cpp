/*
 * Swaps the signed-in player's record: the held pointers change first, the sync registration then
 * moves from the old record to the new, and listeners are told last, so they already read the new
 * player.
 */
#include "appcore/account/PlayerManager.h"

#include "appcore/sync/ClientSyncManager.h"
#include "models/player/Player.h"

namespace appcore {

int32_t PlayerManager::MyUserId() { return MyPlayer() ? MyPlayer()->UserId() : 0; }

// An empty side counts as another user, so signing in and signing out both pass as a change of
// account.
bool PlayerManager::IsAnotherUser(const Shared<Player>& player, const Shared<Player>& old) {
  return !player || !old || player->UserId() != old->UserId();
}

void PlayerManager::SetMyPlayer(Shared<Player> player) {
  if (player == m_myPlayer) return;
  const Shared<Player> old = std::exchange(m_myPlayer, player);
  m_myCard = player;
  m_myStanding = player;
  ClientSyncManager::Instance().RemoveSyncObject(old);
  ClientSyncManager::Instance().AddSyncObject(player);
  OnMyPlayerChanged(*this, player, old);
}

}  // namespace appcore
