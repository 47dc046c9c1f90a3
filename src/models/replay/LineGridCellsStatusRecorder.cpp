/*
 * Listens to a LineGrid and turns its events into replay records, which go to m_replayRecorder.
 * StartRecord attaches the four handlers and StopRecord takes them off, so both need the same
 * grid. Each handler fills the one info field that goes with its record type.
 */
#include "models/replay/LineGridCellsStatusRecorder.h"

namespace models {

namespace {

ReplayRecord RecordOf(ReplayRecordType type) {
  ReplayRecord record;
  record.RecordType = type;
  return record;
}

}  // namespace

void LineGridCellsStatusRecorder::StartRecord(LineGrid& lineGrid) {
  // The grid is given this object as its listener, so StopRecord has to run before the recorder
  // goes away.
  lineGrid.OnCellExchangePos.Add(this, &LineGridCellsStatusRecorder::OnExchange);
  lineGrid.OnCellsExchangePos.Add(this, &LineGridCellsStatusRecorder::OnExchanges);
  lineGrid.OnCellDestroyed.Add(this, &LineGridCellsStatusRecorder::OnDestroyed);
  lineGrid.OnCellBorn.Add(this, &LineGridCellsStatusRecorder::OnBorn);
}

void LineGridCellsStatusRecorder::StopRecord(LineGrid& lineGrid) {
  lineGrid.OnCellExchangePos.Remove(this);
  lineGrid.OnCellsExchangePos.Remove(this);
  lineGrid.OnCellDestroyed.Remove(this);
  lineGrid.OnCellBorn.Remove(this);
}

void LineGridCellsStatusRecorder::OnExchange(const LineCellPositionExchangeInfo& exchange) {
  ReplayRecord record = RecordOf(ReplayRecordType::GridCellPosChanged);
  // A single exchange is stored directly and the list stays null. OnExchanges does the reverse
  // under the same record type, so the list tells the two apart.
  record.GridCellPosChangedInfo = {Union, exchange, nullptr};
  m_replayRecorder->Record(std::move(record));
}

void LineGridCellsStatusRecorder::OnExchanges(const LineGrid::Exchanges& exchanges) {
  ReplayRecord record = RecordOf(ReplayRecordType::GridCellPosChanged);
  record.GridCellPosChangedInfo = {Union, {}, exchanges};
  m_replayRecorder->Record(std::move(record));
}

void LineGridCellsStatusRecorder::OnDestroyed(LineGrid& lineGrid, LineCell& cell) {
  ReplayRecord record = RecordOf(ReplayRecordType::CellDestroyed);
  // The two ids identify the cell, and none of its state is stored.
  record.GridCellDestroyedInfo = {lineGrid.Id(), cell.Id()};
  m_replayRecorder->Record(std::move(record));
}

void LineGridCellsStatusRecorder::OnBorn(LineGrid& lineGrid, LineCell& cell) {
  ReplayRecord record = RecordOf(ReplayRecordType::CellReborn);
  // A born cell is recorded with a snapshot of its state, since an id alone would not tell a
  // replay what to create.
  record.GridCellReBornInfo = {lineGrid.Id(), cell.Snapshot()};
  m_replayRecorder->Record(std::move(record));
}

}  // namespace models
