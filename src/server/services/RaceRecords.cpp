/*
 * Keeps the fastest clears of each board in the store, one of all time and one of the current
 * week, and each player's own best in their record. `Submit` reads the standing records through
 * `Of`, compares the new time with them, and only then saves. No step clears last week's record:
 * `Of` hides it, so the next time submitted beats nothing and overwrites it.
 */
#include "server/services/RaceRecords.h"

#include "common/records/Describe.h"
#include "common/util/DateTimeExtensions.h"
#include "models/player/Player.h"
#include "server/core/Store.h"
#include "server/services/Players.h"

namespace server {

namespace {

struct BestTime {
  Shared<LineGridRace> Race;
  DateTime SetAt;
};
RECORD(BestTime, Race, SetAt);

int64_t changes = 0;

constexpr std::string_view TopKind = "TopRace", WeeklyKind = "WeeklyRace";

Shared<LineGridRace> RaceOf(const Player& player, const std::string& boardName, int32_t duration) {
  auto race = New<LineGridRace>();
  race->UserId = player.UserId();
  race->CopyFrom(player);
  race->DefineName = boardName;
  race->Duration = duration;
  return race;
}

// A tie leaves the earlier holder in place: against 41000, a time of 41000 fails and 40999 wins.
// Any time beats an empty record.
bool Beats(int32_t duration, const Shared<LineGridRace>& record) { return !record || duration < record->Duration; }

bool KeepPersonalBest(Player& player, const std::string& boardName, int32_t duration) {
  if (const auto best = player.PersonalLineGridRaces.Find(boardName)) {
    if (best->Duration() <= duration) return false;
    best->Duration.Set(duration);
    return true;
  }
  const auto first = New<PersonalLineGridRace>();
  first->DefineName.Set(boardName);
  first->Duration.Set(duration);
  player.PersonalLineGridRaces.Add(boardName, first);
  return true;
}

// A record shows its holder as they look now, not as they did when they set it.
Shared<LineGridRace> AsHolderLooksNow(Shared<LineGridRace> race) {
  const auto holder = race ? Players::Instance().Find(race->UserId) : nullptr;
  // With no record there is nothing to show; when the holder cannot be found, the looks saved with
  // the record serve.
  if (!holder) return race;
  auto shown = New<LineGridRace>(*race);
  shown->CopyFrom(*holder);
  return shown;
}

}  // namespace

RaceRecords RaceRecords::Of(const std::string& boardName) {
  const auto load = [&](std::string_view kind) {
    return Store::Instance().Load<BestTime>(kind, boardName).value_or(BestTime());
  };
  const BestTime weekly = load(WeeklyKind);
  // `SetAt` is stored in UTC, so it is turned to local time before its week is compared with that
  // of the local `Now`.
  return {AsHolderLooksNow(load(TopKind).Race),
          IsInSameWeek(weekly.SetAt.ToLocalTime(), DateTime::Now()) ? AsHolderLooksNow(weekly.Race) : nullptr};
}

BrokenRecords RaceRecords::Submit(const std::string& boardName, Player& player, int32_t duration) {
  const RaceRecords before = Of(boardName);
  const BrokenRecords broken{KeepPersonalBest(player, boardName, duration), Beats(duration, before.ThisWeek),
                             Beats(duration, before.Top)};
  const BestTime time{RaceOf(player, boardName, duration), DateTime::UtcNow()};
  if (broken.ThisWeek) Store::Instance().Save(WeeklyKind, boardName, time);
  if (broken.Top) Store::Instance().Save(TopKind, boardName, time);
  // One submission that breaks both records counts once, and a personal best alone does not count.
  if (broken.ThisWeek || broken.Top) ++changes;
  return broken;
}

int64_t RaceRecords::Changes() { return changes; }

}  // namespace server
