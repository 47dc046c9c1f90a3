#pragma once

#include <span>

#include "common/core/Singleton.h"
#include "server/services/Ledger.h"

namespace server {

// What players' requests make the server push to others. Each sender has a budget of such requests, and each player
// reached a budget of what reaches them from everyone together, in a window that opens with the first
// (`PushesPerSender`, `PushesPerTarget` and `PushWindow` in `Server/SocialTuning.json`), as chat lines have: no one can
// flood another's connection by inviting them, asking them or changing a room or a family again and again. Ending
// something (leaving a room or a family) spends nothing, as it can be done only once.
class PushBudgets : public Singleton<PushBudgets> {
 public:
  // Spends one of the sender's budget and one of each player reached (the sender and robots aside), before the request
  // changes anything; or, when any of those budgets is spent, spends nothing and gives `ChatSendTooFrequently`.
  int32_t Spend(int32_t senderId, std::span<const int32_t> reached);
  int32_t Spend(int32_t senderId, int32_t reached) { return Spend(senderId, std::span(&reached, 1)); }
  // The same, as a handler's refusal.
  void Require(int32_t senderId, std::span<const int32_t> reached);
  void Require(int32_t senderId, int32_t reached) { Require(senderId, std::span(&reached, 1)); }

 private:
  struct Spent : Window {
    bool IsStale(int64_t now) const { return now >= Ends; }
  };

  Ledger<int32_t, Spent> m_senders, m_targets;  // by user id
};

}  // namespace server
