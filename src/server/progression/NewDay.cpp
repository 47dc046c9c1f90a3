#include "common/timers/Timer.h"
#include "models/player/Player.h"
#include "models/progression/Mission.h"
#include "models/social/friends/Friend.h"
#include "server/core/Feature.h"

namespace server {
namespace {

// Renews, at midnight or at a player's first visit after it, what they may do once a day.
class NewDay : public Feature<NewDay> {
 public:
  void Start() {
    Sessions::Instance().OnEntered.Add(this, &NewDay::Renew);
    m_timer.Every(60'000, this, [this] {
      for (const auto& session : Sessions::Instance().InGame()) Renew(*session->Player);
    });
  }

 private:
  void Renew(Player& player) {
    const auto today = static_cast<int32_t>(DateTime::Now().Ticks() / TimeSpan::TicksPerDay);
    if (player.DailyMissionResetCount() >= today) return;
    player.DailyMissionResetCount.Set(today);
    player.LikeLimits.Clear();
    player.HasContestPresent.Set(false);
    for (const auto& gifts : player.FriendPowerRecords.Values()) {  // one that was not collected keeps
      gifts->GivenPower.Set(0);
      gifts->AcceptedPower.Set(0);
    }
    player.DailyMissionPoint.Set(0);
    for (const auto& record : player.MissionRecords.Values()) {
      const auto define = record->Define();
      if (!define || define->ResetMode != MissionResetMode::Daily) continue;
      record->Progress.Set(0);
      record->State.Set(define->State);
    }
  }

  Timer m_timer{TimerType::System, "NewDay"};
};

FEATURE(NewDay);

}  // namespace
}  // namespace server
