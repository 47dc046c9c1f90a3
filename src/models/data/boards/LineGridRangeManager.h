#pragma once

#include "common/core/Singleton.h"
#include "common/records/Record.h"

namespace models {

// The boards that a player may choose, once their highest score has reached `Score`.
struct LineGridRange {
  List<std::string> LineGridFiles;
  int32_t Score{};
};

class LineGridRangeManager : public Singleton<LineGridRangeManager> {
 public:
  void Start();
  void Stop() {}

  // In ascending order of score.
  const List<Shared<LineGridRange>>& Ranges() const { return m_ranges; }
  // Empty for a score below the first range.
  Shared<LineGridRange> GetUnlockedRange(int32_t score) const;

 private:
  List<Shared<LineGridRange>> m_ranges;
};

}  // namespace models
