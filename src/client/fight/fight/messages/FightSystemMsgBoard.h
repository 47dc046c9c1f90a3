#pragma once

#include <map>

#include "client/fight/fight/messages/FightSystemMsg.h"
#include "common/core/time/DateTime.h"
#include "common/timers/Timer.h"
#include "engine/scene/Component.h"

namespace client {

// Shows the hints of a fight one after another, between `Init` and `UnInit`.
class FightSystemMsgBoard : public Component {
 public:
  void Init();
  void UnInit();

 private:
  struct MsgItem {
    std::string MsgContent;
    DateTime RecvTime;
  };

  void DoHandle(const FightSystemMsg& message);
  void RefreshMsg();

  Ref<Label> _text;
  int32_t _showDuration = 1500;  // milliseconds
  int32_t _timeout = 5000;       // seconds that a hint may wait
  std::multimap<MsgContentType, MsgItem> m_waiting;
  Timer m_timer;
  Subscriptions m_whileBound;
};

}  // namespace client
