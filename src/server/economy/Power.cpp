/*
 * Runs one restore timestamp for each player whose power is below full. A change of power starts
 * or clears it through StartClock, while Restore, called on entering and by a repeating round,
 * pays out the intervals that have passed.
 */
#include "common/timers/ServerTimestamp.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "server/core/Feature.h"
#include "server/core/Rounds.h"

namespace server {
namespace {

// Power comes back with time, also while its owner is away.
class Power : public Feature<Power> {
 public:
  void Start() {
    Sessions::Instance().OnEntered.Add(this, [this](Player& player) {
      player.OnPowerChanged.Add(this, &Power::StartClock);
      Restore(player);
    });
    m_rounds.Every(1000, this, &Power::Restore);
  }

 private:
  // The clock stands at 0 while the power is full.
  void StartClock(Player& player, int32_t = 0, int32_t = 0) {
    if (player.IsPowerFull())
      player.RestorePowerExpiredTimestamp.Set(0);
    else if (player.RestorePowerExpiredTimestamp() == 0)
      player.RestorePowerExpiredTimestamp.Set(ServerTimestamp::Instance().Now() + Misc::Get()->RestorePowerInternal);
  }

  void Restore(Player& player) {
    StartClock(player);
    const int64_t overdue = ServerTimestamp::Instance().Now() - player.RestorePowerExpiredTimestamp();
    if (player.IsPowerFull() || overdue < 0) return;
    const auto misc = Misc::Get();
    // With an interval of 300, being 650 overdue gives 650 / 300 + 1 = 3 steps and moves the
    // timestamp 900 on, 250 past now. It moves before the power is set, because reaching full
    // power clears it to 0.
    const int64_t steps = overdue / misc->RestorePowerInternal + 1;
    player.RestorePowerExpiredTimestamp.Add(steps * misc->RestorePowerInternal);
    player.Power.Set(static_cast<int32_t>(
        std::min<int64_t>(player.Power() + steps * misc->RestorePowerDelta, player.GetMaxRestorePower())));
  }

  Rounds m_rounds{"Power"};
};

FEATURE(Power);

}  // namespace
}  // namespace server
