#pragma once

#include "common/core/Singleton.h"
#include "common/records/Record.h"

namespace models {

// One rung of the ranked ladder. Its three numbers count from 0.
struct DivisionItem {
  int32_t ThresholdExp{};
  int32_t Division{};
  int32_t DivisionLevel{};
  int32_t DivisionStar{};
  int32_t UpExp{};  // from here to the next rung
  std::string Name;
  std::string Icon;
  std::string DownEffect;
  std::string UpEffect;
  int32_t NextSeasonExp{};

  bool IsMaxDivision() const;
  Shared<DivisionItem> Clone() const { return New<DivisionItem>(*this); }
};

// The ladder that division experience climbs. It has no top: above the table's last row there is always one more star.
class DivisionManager : public Singleton<DivisionManager> {
 public:
  static constexpr int32_t MinDivision = 0;
  static constexpr int32_t MinDivisionLevel = 0;
  static constexpr int32_t MinDivisionStar = 0;
  static constexpr int32_t MinExp = 0;

  List<Shared<DivisionItem>> DivisionTable;  // ascending; without the stars above it
  List<std::string> DivisionNames;
  List<std::string> DivisionLevelNames;

  // Throws for a table that is empty, or whose last row has no width.
  void Start();
  void Stop() {}

  // The largest of each number in the table.
  int32_t MaxDivision() const { return Largest(&DivisionItem::Division); }
  int32_t MaxDivisionLevel() const { return Largest(&DivisionItem::DivisionLevel); }
  int32_t MaxDivisionStar() const { return Largest(&DivisionItem::DivisionStar); }
  // The end of the ladder so far, which keeps one rung ahead of every question.
  int64_t MaxExp() const;

  Shared<DivisionItem> GetItem(int32_t exp);
  // Empty when there is no such rung. In the top division any level matches.
  Shared<DivisionItem> GetItem(int32_t division, int32_t level, int32_t star);

  int32_t ClampExp(int32_t exp) const { return std::max(exp, MinExp); }
  int32_t ClampDivision(int32_t division) const { return std::clamp(division, MinDivision, MaxDivision()); }
  // An experience within the division that differs from the rung's threshold by at most that share of it.
  int32_t RandExp(int32_t division, int32_t level, int32_t star, float fluctuation);

 private:
  const Shared<DivisionItem>& LastRow() const { return DivisionTable[DivisionTable.Count() - 1]; }
  int32_t Largest(int32_t DivisionItem::*number) const;
  Shared<DivisionItem> AboveLastRow(int64_t stars);

  // Only the rungs that were asked for, so that a huge experience costs no more than a small one.
  std::map<int64_t, Shared<DivisionItem>> m_aboveLastRow;
};

}  // namespace models
