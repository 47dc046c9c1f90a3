#pragma once

#include "models/replay/ReplayRecord.h"

namespace models {

// Collects the records of one fight, and gives each its `Sequence`. Whatever implements it is also an `Object`.
class IReplayRecorder {
 public:
  virtual void Record(ReplayRecord record) = 0;

 protected:
  ~IReplayRecorder() = default;
};

// Turns the swaps, destructions and births on one side's board into replay records.
class LineGridCellsStatusRecorder : public Object {
 public:
  LineGridCellsStatusRecorder(Ref<IReplayRecorder> replayRecorder, int32_t side)
      : Union(side), m_replayRecorder(std::move(replayRecorder)) {}

  int32_t Union;

  void StartRecord(LineGrid& lineGrid);
  void StopRecord(LineGrid& lineGrid);

 private:
  void OnExchange(const LineCellPositionExchangeInfo& exchange);
  void OnExchanges(const LineGrid::Exchanges& exchanges);
  void OnDestroyed(LineGrid& lineGrid, LineCell& cell);
  void OnBorn(LineGrid& lineGrid, LineCell& cell);

  Ref<IReplayRecorder> m_replayRecorder;
};

}  // namespace models
