#pragma once

#include "common/core/Event.h"
#include "common/core/Shared.h"
#include "common/core/Singleton.h"

namespace models {
class Player;
class PlayerCard;
class PlayerStanding;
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
  // The same record as one of the parts of it that most readers need, so that a source that reads no more includes
  // only that part's header (`models/account/PlayerCard.h`, `PlayerStanding.h`).
  static const Shared<PlayerCard>& MyCard() { return Instance().m_myCard; }
  static const Shared<PlayerStanding>& MyStanding() { return Instance().m_myStanding; }
  // 0 while there is no player.
  static int32_t MyUserId();
  void SetMyPlayer(Shared<Player> player);
  // Whether a change of the player is a change of account; every reconnection brings a new record of the same user.
  static bool IsAnotherUser(const Shared<Player>& player, const Shared<Player>& old);

 private:
  Shared<Player> m_myPlayer;
  Shared<PlayerCard> m_myCard;
  Shared<PlayerStanding> m_myStanding;
};

}  // namespace appcore
