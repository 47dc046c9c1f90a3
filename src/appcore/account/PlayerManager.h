#pragma once

#include "common/core/Event.h"
#include "common/core/Shared.h"
#include "common/core/Singleton.h"

namespace models {
class Player;
}  // namespace models

namespace appcore {

// Holds the signed-in player's record, and keeps it registered for the server's updates.
class PlayerManager : public Singleton<PlayerManager> {
 public:
  // The new player, then the old one; either may be empty.
  Event<PlayerManager&, const Shared<Player>&, const Shared<Player>&> OnMyPlayerChanged;

  void Start() {}
  void Stop() { SetMyPlayer(nullptr); }

  static const Shared<Player>& MyPlayer() { return Instance().m_myPlayer; }
  // 0 while there is no player.
  static int32_t MyUserId();
  void SetMyPlayer(Shared<Player> player);
  // Whether a change of the player is a change of account; every reconnection brings a new record of the same user.
  static bool IsAnotherUser(const Shared<Player>& player, const Shared<Player>& old);

 private:
  Shared<Player> m_myPlayer;
};

}  // namespace appcore
