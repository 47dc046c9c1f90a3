/*
 * Moves achievement records from unfinished to finished to taken. Advance steps the records that
 * follow a rule and finishes those that reach their goal, which in turn recounts their parent.
 * TakeAward then pays out a finished record. All of it works on the records held by the player,
 * which AddMissing must have created first, as Advance steps only records that exist.
 */
#include "server/progression/Achievements.h"

#include <algorithm>

#include "common/config/DefineManager.h"
#include "common/timers/ServerTimestamp.h"
#include "models/player/Player.h"
#include "models/progression/Achievement.h"
#include "serialisation/progression/AchievementMessages.h"
#include "server/services/Bag.h"
#include "server/services/Players.h"

namespace server {
namespace {

void Finish(AchievementRecord& record) {
  record.State.Set(AchievementState::Finished);
  record.FinishedTimestamp.Set(ServerTimestamp::Instance().Now());
}

// A parent counts its obtained children.
void Recount(Player& player, const std::string& parentName) {
  const Shared<AchievementRecord> parent = player.AchievementRecords.Find(parentName);
  // Only an unfinished parent goes on: finishing one already taken would set it back to Finished
  // and let its awards be taken again.
  if (!parent || parent->State() != AchievementState::Unfinished || !parent->Define()) return;
  int32_t obtained = 0;
  for (const auto& record : player.AchievementRecords.Values()) {
    // Counted afresh from the records instead of adding one, so a repeated call cannot count a
    // child twice.
    if (record->Define() && record->Define()->ParentAchievement == parentName && record->IsObtained()) ++obtained;
  }
  // With a MaxProgress of 3 and four children obtained, Progress shows 3 and the parent finishes.
  parent->Progress.Set(std::min(obtained, parent->Define()->MaxProgress));
  if (obtained >= parent->Define()->MaxProgress) Finish(*parent);
}

}  // namespace

void Achievements::Start() {
  Handle(&Achievements::Get);
  Handle(&Achievements::TakeAward);
}

void Achievements::AddMissing(Player& player) {
  for (const auto& define : DefineManager::Instance().GetDefines<AchievementDefine>()) {
    // Existing records keep their progress and state, so this can be run again for the same
    // player.
    if (player.AchievementRecords.ContainsKey(define->Name)) continue;
    const auto record = New<AchievementRecord>();
    record->DefineName.Set(define->Name);
    player.AchievementRecords.Add(define->Name, record);
  }
}

void Achievements::Advance(Player& player, std::string_view rule) {
  for (const auto& record : player.AchievementRecords.Values()) {
    const auto define = record->Define();
    if (!define || define->EntityType != rule || record->State() != AchievementState::Unfinished) continue;
    record->Progress.Set(std::min(record->Progress() + 1, define->MaxProgress));
    if (record->Progress() < define->MaxProgress) continue;
    Finish(*record);
    // Comes after Finish, since the recount reads the child's new state.
    if (!define->ParentAchievement.empty()) Recount(player, define->ParentAchievement);
  }
}

GetAchievementRecordsRspMsg Achievements::Get(Player&, const GetAchievementRecordsReqMsg& request) {
  // The records are those of the player named in the request, who need not be the asker.
  const Shared<Player> owner = Players::Instance().Find(request.UserId);
  Require(static_cast<bool>(owner), EC::PlayerNotExists);
  OrderedMap<std::string, Shared<AchievementRecord>> records;
  for (const auto& record : owner->AchievementRecords.Values()) records.Add(record->DefineName(), record);
  return {.AchievementRecords = std::move(records)};
}

void Achievements::TakeAward(Player& player, const TakeAchievementAwardReqMsg& request) {
  const Shared<AchievementRecord> record = player.AchievementRecords.Find(request.DefineName);
  Require(record && record->Define(), EC::InvalidArg);
  Require(record->State() == AchievementState::Finished, EC::InvalidOperation);
  // Every award checked before any is given, so that a table's fault leaves the record as it was, and the player
  // without half of its awards to take again.
  const auto& awards = record->Define()->Awards;
  Require(std::ranges::all_of(awards, [](const std::string& award) { return Bag::CanGiveAward(award); }), EC::Internal);
  // Once Taken, a repeated request fails the Finished check above.
  record->State.Set(AchievementState::Taken);
  for (const std::string& award : awards) Bag::GiveAward(player, award);
}

FEATURE(Achievements);

}  // namespace server
