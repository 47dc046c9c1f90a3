/*
 * Holds the matching round as the server's notices report it, while the answers to requests are
 * only passed on to their events.
 */
#include "appcore/managers/play/FightMatchManager.h"

namespace appcore {

// A notice without a round ends the matching.
template <class Message>
void FightMatchManager::TrackRound(Notice<>& event) {
  Handle<Message>([this, &event]([[maybe_unused]] const Message& notice) {
    Round.Reset();
    // A message type with no `Round` member leaves the round empty. The round is settled before
    // the event, so listeners read the new value.
    if constexpr (requires { notice.Round; }) Round = notice.Round;
    event(*this);
  });
}

void FightMatchManager::Start() {
  Relay<StartFightMatchRspMsg>(OnStartMatch);
  Relay<StartFightQuickMatchRspMsg>(OnStartQuickMatch);
  Relay<StopFightMatchRspMsg>(OnStopMatch);
  TrackRound<NotifyStartFightMatchMsg>(OnNotifyStartMatch);
  TrackRound<NotifyFightMatchRoundChangedMsg>(OnNotifyRoundChanged);
  TrackRound<NotifyStopFightMatchMsg>(OnNotifyStopMatch);
  TrackRound<NotifyFightMatchSuccessMsg>(OnNotifyMatchSuccess);
  TrackRound<NotifyFightMatchFailMsg>(OnNotifyMatchFail);
}

}  // namespace appcore
