#pragma once

#include "common/core/Event.h"
#include "common/core/Singleton.h"

namespace client {

// Who shows a message: the hint board, or a bubble at a player's card.
enum class FightSystemMsgType : int32_t { Hint = 1, PlayerBehavior = 3 };

// What a message is about. Waiting hints are shown in this order.
enum class MsgContentType : int32_t {
  None,
  Kill,
  Danger,
  BeAimedAt,
  Combo,
  UseProps,
  OtherPlayerGetFirstPlace,
  CatchOtherPlayer,
  CaughtByOtherPlayer,
  OtherPlayerUseProps,
  UseAttackPropsSuccess,
  UseAttackPropsFail,
};

// A remark on the fight that the client makes by itself.
struct FightSystemMsg {
  FightSystemMsgType MsgType{};
  MsgContentType ContentType{};
  std::string Content;  // a text; for `OtherPlayerUseProps`, the name of the skill's define
  int32_t UserId = -1;
};

// Carries messages from the dispatchers, which watch the fight, to the handlers, which show them.
class FightSystemMsgHandlersManager : public Singleton<FightSystemMsgHandlersManager> {
 public:
  Event<const FightSystemMsg&> OnFightMsg;

  static void PostHint(std::string text, MsgContentType contentType = MsgContentType::None) {
    Instance().OnFightMsg({FightSystemMsgType::Hint, contentType, std::move(text)});
  }
  static void PostBehavior(std::string content, MsgContentType contentType, int32_t userId) {
    Instance().OnFightMsg({FightSystemMsgType::PlayerBehavior, contentType, std::move(content), userId});
  }
};

}  // namespace client
