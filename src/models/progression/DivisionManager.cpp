/*
 * Maps division experience, or a division, level and star, to a rung of the ladder. Start loads
 * the table that the other methods read, so it has to run first. Below the last row a rung comes
 * from the table; from there on AboveLastRow builds rungs on demand and keeps them in
 * m_aboveLastRow, which also tells MaxExp how far the ladder reaches so far.
 */
#include "models/progression/DivisionManager.h"

#include "common/config/ConfigManager.h"
#include "common/core/Numbers.h"
#include "common/random/SafeRandom.h"
#include "common/records/Describe.h"
#include "models/general/LevelTable.h"

namespace models {

JSON_RECORD(DivisionItem, ThresholdExp, Division, DivisionLevel, DivisionStar, UpExp, Name, Icon, DownEffect, UpEffect,
            NextSeasonExp);

bool DivisionItem::IsMaxDivision() const { return Division == DivisionManager::Instance().MaxDivision(); }

void DivisionManager::Start() {
  ConfigManager& config = ConfigManager::Instance();
  DivisionTable = *config.Get<List<Shared<DivisionItem>>>("DivisionTable.json");
  DivisionNames = *config.Get<List<std::string>>("DivisionNames.json");
  DivisionLevelNames = *config.Get<List<std::string>>("DivisionLevelNames.json");
  // These rungs were cloned from the previous table's last row and would not fit the new one.
  m_aboveLastRow.clear();
  // GetItem divides by the last row's UpExp, so a 0 there must not get through.
  if (DivisionTable.empty() || LastRow()->UpExp < 1)
    throw FormatError("DivisionTable.json must end in a row with a positive UpExp");
}

int64_t DivisionManager::MaxExp() const {
  // The map is ordered by key, so rbegin is the highest rung built. With a last ThresholdExp of
  // 1000 and an UpExp of 100, MaxExp is 1099 while the map is empty; once 2 stars above were asked
  // for, grown is 3 and it is 1000 + 4 * 100 - 1 = 1399.
  const int64_t grown = m_aboveLastRow.empty() ? 0 : m_aboveLastRow.rbegin()->first + 1;
  return LastRow()->ThresholdExp + (grown + 1) * LastRow()->UpExp - 1;
}

Shared<DivisionItem> DivisionManager::GetItem(int32_t exp) {
  const DivisionItem& last = *LastRow();
  // With that same row, 1250 gives (1250 - 1000) / 100 = 2 stars above.
  if (exp >= last.ThresholdExp) return AboveLastRow((int64_t{exp} - last.ThresholdExp) / last.UpExp);
  return RowReached(DivisionTable, &DivisionItem::ThresholdExp, exp);
}

Shared<DivisionItem> DivisionManager::GetItem(int32_t division, int32_t level, int32_t star) {
  const bool top = division == MaxDivision();
  const int64_t stars = int64_t{star} - LastRow()->DivisionStar;
  const Shared<DivisionItem> grown = top && stars >= 0 ? AboveLastRow(stars) : nullptr;
  const auto found = std::ranges::find_if(DivisionTable, [&](const auto& item) {
    return item->Division == division && item->DivisionStar == star && (top || item->DivisionLevel == level);
  });
  // A table row wins over a grown one.
  return found == DivisionTable.end() ? grown : *found;
}

int32_t DivisionManager::RandExp(int32_t division, int32_t level, int32_t star, float fluctuation) {
  const auto low = GetItem(division, MinDivisionLevel, MinDivisionStar);
  const auto high = GetItem(division, MaxDivisionLevel(), MaxDivisionStar());
  const auto rung = GetItem(division, level, star);
  if (!low || !high || !rung) return 0;
  // A fluctuation of 0.1 and a threshold of 500 give 450 to 550 before the bounds of the division
  // apply.
  const float share = SafeRandom::Instance().Next(-fluctuation, fluctuation) + 1;
  return std::min(std::max(RoundToInt(share * static_cast<float>(rung->ThresholdExp)), low->ThresholdExp),
                  high->ThresholdExp);
}

int32_t DivisionManager::Largest(int32_t DivisionItem::*number) const {
  int32_t largest = 0;
  for (const auto& item : DivisionTable) largest = std::max(largest, *item.*number);
  return largest;
}

Shared<DivisionItem> DivisionManager::AboveLastRow(int64_t stars) {
  // A new key gets an empty pointer, which is filled through this reference, so a later call
  // returns the same object.
  Shared<DivisionItem>& rung = m_aboveLastRow[stars];
  if (rung) return rung;
  if (stars == 0) return rung = LastRow();
  const auto saturate = [](int64_t number) { return static_cast<int32_t>(std::min<int64_t>(number, INT32_MAX)); };
  // The last row is shared with the table, so the changes below have to go into a copy.
  rung = LastRow()->Clone();
  rung->ThresholdExp = saturate(rung->ThresholdExp + stars * rung->UpExp);
  rung->DivisionStar = saturate(rung->DivisionStar + stars);
  return rung;
}

}  // namespace models
