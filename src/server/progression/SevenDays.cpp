/*
 * Moves a newcomer's first-week missions along by changing the states of their mission records.
 * Renew opens what the day brings, Finished passes a completed day mission on to the boxes, and
 * Taken closes the week. Steps of progress go through Missions::Advance, so its rules for open
 * missions hold here too.
 */
#include "server/progression/SevenDays.h"

#include <algorithm>

#include "models/player/Player.h"
#include "models/progression/Mission.h"
#include "server/progression/Missions.h"

namespace server::SevenDays {
namespace {

// Which rule moves what: a box, by the day missions that finish; a sign-in day, by the day's first visit.
constexpr std::string_view BoxRule = "Day7BoxMission", SignInRule = "Day7SignInMission";

// Tests a range of the enum, both ends included, so a type placed between them becomes part of the
// week.
bool IsOfTheWeek(MissionType type) {
  return type >= MissionType::NewDay7Guide && type <= MissionType::NewDay7GuideFreshmanGift;
}

// Records without a definition are dropped, which lets callers use Define() on the results
// unchecked.
std::vector<Shared<MissionRecord>> RecordsOf(const Player& player, MissionType type) {
  auto records = player.MissionRecords.Values();
  std::erase_if(records, [&](const auto& record) { return !record->Define() || record->Define()->Type != type; });
  return records;
}

}  // namespace

void Renew(Player& player) {
  // On the third day the index is 2, so locked missions set for 0, 1 or 2 days open together,
  // including those of days without a visit.
  const int32_t dayIndex = player.CreateForDay() - 1;
  for (const auto& record : RecordsOf(player, MissionType::NewDay7Guide)) {
    if (record->State() == MissionState::Locked && record->Define()->UnlockDaysAfterRegister <= dayIndex)
      record->State.Set(MissionState::Unlocked);
  }
  // The next day in order, however many calendar days lie between the visits.
  auto days = RecordsOf(player, MissionType::NewDay7GuideSignIn);
  std::erase_if(days, [](const auto& record) { return record->State() != MissionState::Locked; });
  const auto next = std::ranges::min_element(
      days, [](const auto& a, const auto& b) { return a->Define()->Order < b->Define()->Order; });
  // One sign-in is unlocked per call, so Renew must run once a day, as RenewDay sees to; with none
  // left locked there is nothing to count.
  if (next == days.end()) return;
  (*next)->State.Set(MissionState::Unlocked);
  // It was unlocked first because Advance steps open missions; matching by name keeps the step
  // from other sign-in days still open.
  const std::string name = (*next)->DefineName();
  Missions::Advance(player, SignInRule, [&](const MissionDefine& define) { return define.Name == name; });
}

void Finished(Player& player, const MissionDefine& define) {
  if (define.Type == MissionType::NewDay7Guide) Missions::Advance(player, BoxRule);
}

void Taken(Player& player, const MissionDefine& define) {
  if (!IsOfTheWeek(define.Type)) return;
  // A single record of the week not yet taken ends the check.
  for (const auto& record : player.MissionRecords.Values()) {
    if (record->Define() && IsOfTheWeek(record->Define()->Type) && record->State() != MissionState::Taken) return;
  }
  for (const auto& record : RecordsOf(player, MissionType::Day7Guide)) record->State.Set(MissionState::Taken);
}

}  // namespace server::SevenDays
