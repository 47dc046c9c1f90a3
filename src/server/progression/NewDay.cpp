/*
 * Gives players back their daily and weekly allowances, both on entering and on a repeating round.
 * Either path ends in RenewDay, which compares the day number kept on the player with today's and
 * changes nothing unless today's is later. That stored number is what makes repeated calls on one
 * day harmless.
 */
#include "server/progression/NewDay.h"

#include "models/player/Player.h"
#include "models/progression/Mission.h"
#include "models/social/friends/Friend.h"
#include "serialisation/progression/MissionMessages.h"
#include "server/core/Feature.h"
#include "server/core/Rounds.h"
#include "server/progression/Missions.h"
#include "server/progression/SevenDays.h"

namespace server {
namespace {

// Puts the missions of one reset mode back to their configured starting state; a record without a
// definition is left as it is.
void ResetMissions(Player& player, MissionResetMode mode) {
  for (const auto& record : player.MissionRecords.Values()) {
    const auto define = record->Define();
    if (!define || define->ResetMode != mode) continue;
    record->Progress.Set(0);
    record->State.Set(define->State);
  }
}

// Renews, at midnight or at a player's first visit after it, what they may do once a day.
class NewDay : public Feature<NewDay> {
 public:
  void Start() {
    Sessions::Instance().OnEntered.Add(this, &NewDay::Renew);
    m_rounds.Every(60'000, this, &NewDay::Renew);
  }

 private:
  static void Renew(Player& player) {
    RenewDay(player, static_cast<int32_t>(DateTime::Now().Ticks() / TimeSpan::TicksPerDay));
  }

  Rounds m_rounds{"NewDay"};
};

FEATURE(NewDay);

}  // namespace

bool RenewDay(Player& player, int32_t today) {
  if (player.DailyMissionResetCount() >= today) return false;
  player.DailyMissionResetCount.Set(today);
  player.LikeLimits.Clear();
  player.HasContestPresent.Set(false);
  for (const auto& gifts : player.FriendPowerRecords.Values()) {  // one that was not collected keeps
    gifts->GivenPower.Set(0);
    gifts->AcceptedPower.Set(0);
  }
  player.DailyMissionPoint.Set(0);
  player.DailyMissionPointAwardStates.Set(0);
  ResetMissions(player, MissionResetMode::Daily);
  // Whole weeks are counted from day 0: days 7 to 13 give 1 and day 14 gives 2.
  if (player.WeeklyMissionResetCount() < today / 7) {
    player.WeeklyMissionResetCount.Set(today / 7);
    player.WeeklyMissionPoint.Set(0);
    player.WeeklyMissionPointAwardStates.Set(0);
    ResetMissions(player, MissionResetMode::Weekly);
  }
  SevenDays::Renew(player);
  // This has to follow the resets above, which would otherwise wipe the step that today's login
  // earns.
  Missions::Advance(player, "LoginMission");
  Send(player.UserId(), NotifyMissionsResetMsg{});
  return true;
}

}  // namespace server
