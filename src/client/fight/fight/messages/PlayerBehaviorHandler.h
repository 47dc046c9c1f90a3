#pragma once

#include <map>

#include "client/fight/fight/messages/FightSystemMsg.h"
#include "client/ui/binding/PooledRows.h"
#include "common/timers/Timer.h"
#include "engine/assets/Sprites.h"

namespace client {

class PlayerStatusManager;

// Speech bubbles at the players' cards: one for each player, with the latest message about them.
class PlayerBehaviorHandler : public Component {
 public:
  void Init(Ref<PlayerStatusManager> cards);
  void UnInit();

 private:
  struct Bubble {
    Ref<Node> View;
    Timer Expiry;
  };

  void DoHandle(const FightSystemMsg& message);
  void Display(int32_t userId, const SpriteRef& icon, const std::string& text);
  SpriteRef IconOf(MsgContentType contentType) const;

  PooledRows<Node> _bubbles;
  int32_t _showDuration = 1500;
  SpriteRef _otherPlayerGetFirstPlace, _catchOtherPlayer, _caughtByOtherPlayer, _useAttackPropsSuccess,
      _useAttackPropsFail;
  Ref<PlayerStatusManager> m_cards;
  std::map<int32_t, Bubble> m_bubbles;  // by user id
  Subscriptions m_whileBound;
};

}  // namespace client
