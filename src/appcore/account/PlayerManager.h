#pragma once

#include "common/core/Singleton.h"
#include "models/player/Player.h"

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
  static int32_t MyUserId() { return MyPlayer() ? MyPlayer()->UserId() : 0; }
  void SetMyPlayer(Shared<Player> player);
  // Whether a change of the player is a change of account; every reconnection brings a new record of the same user.
  static bool IsAnotherUser(const Shared<Player>& player, const Shared<Player>& old) {
    return !player || !old || player->UserId() != old->UserId();
  }

 private:
  Shared<Player> m_myPlayer;
};

}  // namespace appcore
