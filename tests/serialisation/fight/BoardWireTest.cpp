/*
 * Pins the bytes of the board, replay and chapter types. Small messages are compared in a table,
 * while a whole board is written, read back and then changed, to show that what was read still
 * works as a board. The chapter records are mostly read from bytes and checked through their
 * accessors, and some cases pin how short, nil or negative input is taken.
 */
#include <gmock/gmock.h>

#include "models/board/EntityIdPair.h"
#include "models/data/pve/ChapterCover.h"
#include "models/data/pve/ChapterElement.h"
#include "models/data/pve/PVELevelRecord.h"
#include "models/replay/ReplayRecord.h"
#include "serialisation/fight/BoardMessages.h"
#include "support/models/TestBoard.h"
#include "support/serialisation/Wire.h"

namespace serialisation {
namespace {

using support::FromWire;
using support::WireOf;

TEST(BoardWire, MessagesHaveTheirBytes) {
  // Positions are arrays of their own, so the swap writes 92 92 01 02 92 03 04. The batch message
  // below puts a list header, 91, before the same bytes.
  const LineCellPositionExchangeInfo swap{{1, 2}, {3, 4}};
  using Reason = NotifyLineCellsDestroyedMsg::DestroyedReason;
  // An empty list of points writes 90, while the null board of NotifyChangeChessboardMsg writes
  // C0.
  const std::pair<std::string, const char*> cases[] = {
      {WireOf(ConnectLineCellReqMsg{1, 2}), "92 01 02"},
      {WireOf(ConnectLineCellRspMsg{1, 2, 3}), "93 01 02 03"},
      {WireOf(NotifyConnectLineCellMsg{1, 2, {{3, 4}, {3, 5}}, 6, 7}), "95 01 02 92 92 03 04 92 03 05 06 07"},
      {WireOf(NotifyGridCellPosExchangeMsg{9, swap}), "92 09 92 92 01 02 92 03 04"},
      {WireOf(NotifyGridBatchCellPosExchangeMsg{9, {swap}}), "92 09 91 92 92 01 02 92 03 04"},
      {WireOf(NotifyGridCellDestroyedMsg{1, 2}), "92 01 02"},
      {WireOf(NotifyOverlayGridCellTerrainMsg{9, {LinePoint{1, 2}}, Terrain::Tide}), "93 09 91 92 01 02 04"},
      {WireOf(NotifyBackoutGridCellTerrainMsg{9, List<LinePoint>::Empty(), Terrain::River}), "93 09 90 02"},
      {WireOf(NotifyLineCellsDestroyedMsg{2, {3, 4}, Reason::KeyDestroyLock}), "93 02 92 03 04 01"},
      {WireOf(NotifyChangeChessboardMsg{1, 2, nullptr}), "93 01 02 C0"},
      {WireOf(ChangeSubfieldIndexRspMsg{1, 2}), "92 01 02"},
      {WireOf(NotifySubfieldIndexChangedMsg{1, 2}), "92 01 02"},
      {WireOf(FightRecord{}), "91 C0"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(BoardWire, ABoardCarriesItsLayoutAndCellsButNoTerrain) {
  const support::TestBoard board{"a."};
  // This 5 is the only 05 in the bytes below, in the fifth entry of the cell with id 2.
  board.At(0, 0).MaxHP.Set(5);
  // The layout, 93 01 02 92 02 03, lists the cell ids 2 and 3. The map after it, 82, has those ids
  // as its keys, and each cell repeats its id and carries its position: 92 00 00 for the first, 92
  // 00 01 for the second.
  const char* bytes =
      "98 01 00 01 02 93 01 02 92 02 03 "
      "82 02 99 02 00 A1 31 A1 61 05 01 0C 92 00 00 03 03 99 03 00 A5 45 6D 70 74 79 C0 00 00 02 92 00 01 00 "
      "01 00";
  EXPECT_EQ(WireOf(*board), bytes);

  const auto read = FromWire<Shared<LineGrid>>(bytes);
  EXPECT_EQ(support::PictureOf(*read), "a.");
  // The point {7, 7} lies off this board of two cells; it must be passed over without stopping the
  // overlay at {0, 0}.
  read->BatchOverlayTerrain({{0, 0}, {7, 7}}, Terrain::River);
  EXPECT_EQ(read->GetCell(0, 0)->Terrain(), Terrain::River);
  // The single entry fills the first key, and the state that the array lacks reads as Undefined.
  EXPECT_EQ(FromWire<Shared<LineCell>>("91 01")->State(), LineCellState::Undefined);
  // A struct has no null to stand for a nil, so reading fails instead of giving a zero pair.
  EXPECT_THAT(support::ReadFailure<EntityIdPair>("C0"), testing::HasSubstr("struct not supported"));
}

TEST(BoardWire, AReplayRecordAlwaysWritesEveryPayload) {
  ReplayRecord record;
  record.Sequence = 9;
  record.RecordType = ReplayRecordType::ConnectLineCell;
  record.Mode = GameMode::Room;
  record.GameType = GameType::PVE;
  // Just two payloads are filled. The others still take their places, structs as zeros and
  // references as nil, so the array has 16 entries whatever the RecordType; 16 is past the 15 that
  // a one-byte header can hold, hence DC 00 10.
  record.ConnectLineCellRecord = {1, 2, nullptr, 3, 4, 5, 6};
  record.GridCellDestroyedInfo = {7, 8};
  record.Union = 3;
  record.LineGridFileDefineName = "b";
  EXPECT_EQ(WireOf(record),
            "DC 00 10 09 05 02 01 C0 C0 C0 97 01 02 C0 03 04 05 06 93 00 00 C0 97 00 00 92 00 00 92 00 00 00 00 00 "
            "93 00 92 92 00 00 92 00 00 C0 92 07 08 92 00 C0 C0 03 A1 62");
}

TEST(BoardWire, ChapterRecordsHaveTheirBytes) {
  const char* bytes = "96 07 CD 03 E9 A2 63 31 01 03 0A";
  const auto cover = FromWire<Shared<ChapterCover>>(bytes);
  EXPECT_EQ(std::tuple(cover->UserId(), cover->State(), cover->Progress(), cover->MaxProgress()),
            std::tuple(1001, ChapterCoverState::Finished, 3, 10));
  EXPECT_EQ(WireOf(cover), bytes);
  EXPECT_EQ(FromWire<Shared<ChapterElement>>("93 01 02 A1 61")->DefineName(), "a");
  // FF is -1, and a negative star count reads as 0; the 3 below comes through unchanged.
  EXPECT_EQ(FromWire<Shared<PVELevelRecord>>("94 00 00 A2 4C 31 FF")->Star(), 0);
  EXPECT_EQ(FromWire<Shared<PVELevelRecord>>("94 00 00 A2 4C 31 03")->Star(), 3);
}

}  // namespace
}  // namespace serialisation
