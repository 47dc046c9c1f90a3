#pragma once

#include <span>

#include "common/core/Singleton.h"
#include "server/services/Ledger.h"

namespace server {

// What players' requests make the server push to others. Each sender has a budget of such requests, and a smaller one
// towards each player, in a window that opens with the first (`PushesPerSender`, `PushesPerPair` and `PushWindow` in
// `Server/SocialTuning.json`), as chat lines have: no one can flood another's connection by inviting them, asking them
// or changing a room or a family again and again. Ending something (leaving a room or a family) spends nothing, as it
// can be done only once, and nor does answering a friend request, which its asker paid for.
//
// A budget refuses only its own sender. What reaches one player from those who are not his friends, all together, is
// bounded by leaving the notices beyond `PushesPerTarget` unpushed (`Reaches`): what they tell is kept, and he sees it
// when he next looks, so that a crowd of strangers can neither flood him nor stop anyone else's request to him.
class PushBudgets : public Singleton<PushBudgets> {
 public:
  // Spends one of the sender's budget and one of his towards each player reached (the sender and robots aside), before
  // the request changes anything; or, when any of those is spent, spends nothing and gives `ChatSendTooFrequently`.
  // What a room or a family tells its own members spends the sender's budget alone: leave them out of `reached`.
  int32_t Spend(int32_t senderId, std::span<const int32_t> reached);
  int32_t Spend(int32_t senderId, int32_t reached) { return Spend(senderId, std::span(&reached, 1)); }
  // The same, as a handler's refusal.
  void Require(int32_t senderId, std::span<const int32_t> reached = {});
  void Require(int32_t senderId, int32_t reached) { Require(senderId, std::span(&reached, 1)); }

  // Whether a notice from the sender is pushed to that player now. Always, from a friend of his; from anyone else,
  // while fewer than `PushesPerTarget` such notices have reached him in the window, and it counts as one.
  bool Reaches(int32_t senderId, int32_t targetId);

 private:
  struct Spent : Window {
    bool IsStale(int64_t now) const { return now >= Ends; }
  };

  Ledger<int32_t, Spent> m_senders, m_strangersTo;     // by user id
  Ledger<std::pair<int32_t, int32_t>, Spent> m_pairs;  // by the sender's and the target's user ids
};

}  // namespace server
