/*
 * Answers how far a player has come in PVE and keeps the star records. Progress is measured by
 * turning a level name into its position among all levels, while stars come from the records.
 * Saving a better result also refreshes the stored star total.
 */
#include "models/account/PlayerInfo.h"
#include "models/data/pve/PVEChapterManager.h"
#include "models/data/pve/PVELevelRecord.h"
#include "models/player/Player.h"

namespace models {

static int32_t LevelCountUpTo(const std::string& levelName) {
  // The index starts at 0, so a level with index 4 gives 5; an unknown name gives 0.
  const Shared<PVELevel> level = PVEChapterManager::Instance().GetLevelByName(levelName);
  return level ? level->AbsoluteIndex + 1 : 0;
}

int32_t PlayerInfo::PassedPVELevelCount() const { return LevelCountUpTo(LastPassedPVELevelName); }

int32_t Player::PassedPVELevelCount() const { return LevelCountUpTo(LastPassedPVELevelName()); }

bool Player::IsPVELevelUnlock(const std::string& levelName) const {
  const int32_t needed = LevelCountUpTo(levelName);
  // Without the first test an unknown level would count as unlocked when the player's own count is
  // 0, as 0 <= 0.
  return needed > 0 && needed <= LevelCountUpTo(LastPVELevelName());
}

// The record alone decides, whatever its stars.
bool Player::IsPVELevelPassed(const std::string& levelName) const { return PVELevelRecords.ContainsKey(levelName); }

void Player::SetPVELevelRecord(int64_t syncId, const std::string& levelName, int32_t star) {
  if (const Shared<PVELevelRecord> known = PVELevelRecords.Find(levelName)) {
    // An equal result also stops here, so the total is recomputed only after a real change.
    if (known->Star() >= star) return;
    known->Star.Set(star);
  } else {
    const auto record = New<PVELevelRecord>();
    record->UserId.Set(UserId());
    record->SyncId.Set(syncId);
    record->LevelName.Set(levelName);
    record->Star.Set(star);
    PVELevelRecords.Add(levelName, record);
  }
  EvaluateTotalPVEStar();
}

void Player::EvaluateTotalPVEStar() {
  int32_t stars = 0;
  // Summed afresh, so an improved level is not counted twice.
  for (const auto& entry : PVELevelRecords) stars += entry.second->Star();
  TotalPVEStar.Set(stars);
}

int32_t Player::GetTotalPVEChapterStar(const std::string& chapterName,
                                       const std::function<bool(const PVELevelRecord&)>& match) const {
  const Shared<PVEChapter> chapter = PVEChapterManager::Instance().GetChapterByName(chapterName);
  if (!chapter) return 0;
  int32_t stars = 0;
  for (const auto& level : chapter->Levels) {
    const Shared<PVELevelRecord> record = PVELevelRecords.Find(level->Name);
    // Levels without a record add nothing: records of 3 and 2 stars in a three-level chapter give
    // 5.
    if (record && (!match || match(*record))) stars += record->Star();
  }
  return stars;
}

}  // namespace models
