/*
 * Drives a LineGrid through play, damage, pooling, reshuffles, picks and recording, and mostly
 * judges it by its picture, a string with one symbol per cell and a space between rows. The Board
 * fixture gathers event names in heard, so the order and number of events are checked together.
 * Cell ids run row by row from 2, so on a board of three columns the cell at row 0, column 2 has
 * id 4. Grids made by Clone or Create are destroyed by hand.
 */
#include <gmock/gmock.h>

#include "common/config/ConfigManager.h"
#include "common/random/SafeRandom.h"
#include "models/board/LineGridConfig.h"
#include "models/board/LinkChecker.h"
#include "models/data/boards/LineCellDefine.h"
#include "models/replay/LineGridCellsStatusRecorder.h"
#include "support/common/SteppedTime.h"
#include "support/models/ShippedTables.h"
#include "support/models/TestBoard.h"

namespace models {
namespace {

using support::PictureOf;
using support::TestBoard;
using testing::ElementsAre;
using enum LineCellState;

struct Board : testing::Test, Object {
  template <class... Args>
  void Note(Event<Args...>& event, const char* name) {
    event.Add(static_cast<Object*>(this), [this, name] { heard.push_back(name); });
  }

  support::ShippedTables tables;
  std::vector<std::string> heard;
};

TEST_F(Board, IsClearedToTheEndByHintsDamageAndReshufflesWithNoLeak) {
  const size_t rented = ObjectPool::Instance().UsedCount();
  SafeRandom::Seed(3);
  {
    // Each letter stands twice in the 48 cells and four cells are walls, which leaves the 44
    // pieces counted at the end.
    const TestBoard board{"abcdefgh", "ijklmnop", "qrst##uv", "abcdefgh", "ijklmnop", "qrst##uv"};
    const Shared<LineGrid> mirror = board->Clone();
    // Reshuffles reach the mirror through this event alone, while damage is repeated on it by hand
    // below. The pictures stay equal only if the exchanges describe the whole reshuffle.
    board->OnCellsExchangePos.Add(
        mirror.Get(), [&](const LineGrid::Exchanges& swaps) { mirror->BatchExchangePosition(swaps, false, false); });

    int reshuffles = 0;
    for (LineGrid::PairList hint; board->DestroyableCellsCount() > 0;) {
      if (!board->DetectConnectCellPair(1, &hint)) {
        ASSERT_TRUE(board->ChongLiePVP());
        // A reshuffled board may still have no link, so the loop tries again, and the cap keeps it
        // from running forever.
        ASSERT_LT(++reshuffles, 200);
        continue;
      }
      const EntityIdPair ids{hint[0].StartCell->Id(), hint[0].EndCell->Id()};
      LinkChecker::Corners path;
      ASSERT_TRUE(LinkChecker::Check(*mirror, ids, path));
      board->HurtLineCells(1, LineCellDamageType::Link, {{ids.StartCellId, 1}, {ids.EndCellId, 1}});
      for (const int64_t id : {ids.StartCellId, ids.EndCellId}) mirror->GetCell(id)->Injure(1, false, false);
      ASSERT_EQ(PictureOf(*mirror), PictureOf(*board));
    }
    EXPECT_GT(reshuffles, 0);
    EXPECT_EQ(PictureOf(*board), "........ ........ ....##.. ........ ........ ....##..");
    EXPECT_EQ(mirror->DestroyedCellsCount(), 44);
    mirror->Destroy();
  }
  EXPECT_EQ(ObjectPool::Instance().UsedCount(), rented);
}

TEST_F(Board, DamageKillsACellOnceAndAnnouncesItInOrder) {
  const TestBoard board{"abc."};
  board.At(0, 1).HP.Set(3);
  board.At(0, 2).State.Set(Protected_IsBlock_Destroyable);
  Note(board->OnAfterCellsInjured, "injured");
  Note(board->OnBeforeCellsDied, "dying");
  Note(board->OnDestroyableCellCountChanged, "count");
  Note(board->OnCellDestroyed, "destroyed");
  Note(board->OnAfterCellDestroyed, "emptied");
  Note(board->OnCellsDied, "died");
  Note(board->OnAfterCellsDied, "dead");
  Note(board->OnAfterCellsInjuredOrDied, "done");

  std::vector<DamageResult> dead;
  // Here a has id 2 and dies at its first hit, so the second adds no entry to dead. b has id 3 and
  // drops from 3 HP to 1, the protected c with id 4 survives, 5 is an empty cell and 99 is no cell
  // at all.
  board->HurtLineCells(1, LineCellDamageType::Props, {{2, 1}, {2, 1}, {3, 1}, {3, 1}, {4, 1}, {5, 1, true}, {99, 1}},
                       &dead);
  EXPECT_THAT(heard, ElementsAre("injured", "dying", "count", "destroyed", "emptied", "died", "dead", "done"));
  EXPECT_THAT(dead, ElementsAre(testing::Field(&DamageResult::CardDefine, "a")));
  EXPECT_EQ(board.At(0, 1).HP(), 1);
  EXPECT_EQ(PictureOf(*board), ".bc.");

  board.At(0, 2).State.Set(Protected_IsBlock_Destroyable | Moveable);
  // One injury takes the protected cell straight to Destroyed, and its Moveable flag outlives
  // that. Of the three pieces, b is the one left to count.
  EXPECT_EQ(board.At(0, 2).Injure(1, true, false), Destroyed | Moveable);
  EXPECT_EQ(board->DestroyableCellsCount(), 1);
}

TEST_F(Board, APooledCellOrBoardKeepsNothingOfItsLastUse) {
  const support::SteppedTime time;
  const void *oldCell = nullptr, *oldGrid = nullptr;
  {
    const TestBoard board{"a"};
    oldCell = &board.At(0, 0);
    oldGrid = &*board;
    board->UserId.Set(5);
    board.At(0, 0).PveScoreValue = 9;
    board.At(0, 0).Freeze(100);
    Note(board.At(0, 0).OnDispose, "dispose");
    Note(board.At(0, 0).OnStateChanged, "state");
    Note(board->PropertyChanged, "board");
  }
  const auto grid = LineGrid::Create();
  const auto cell = LineCell::Create(0, 0, 1);
  // The checks below mean something only if the pool has handed back the very same two objects.
  ASSERT_TRUE(grid.Get() == oldGrid && cell.Get() == oldCell);
  EXPECT_TRUE(cell->IsEmpty() && cell->DefineName().IsAbsent());
  EXPECT_THAT(
      (std::vector{cell->HP(), cell->PveScoreValue, grid->UserId(), grid->GridSize(), grid->DestroyableCellsCount()}),
      testing::Each(0));
  cell->Freeze();
  grid->UserId.Set(6);
  // This goes past the 100 of the earlier freeze, so a thaw left over from the last use would
  // unfreeze the new cell here.
  time.Pass(200);
  EXPECT_TRUE(cell->Has(Frozen));
  EXPECT_THAT(heard, ElementsAre("dispose"));
  cell->Destroy();
  grid->Destroy();
}

TEST_F(Board, ACellThawsAfterItsLatestFreezeAndShowsItsNewKindAtOnce) {
  const support::SteppedTime time;
  const TestBoard board{"a"};
  LineCell& cell = board.At(0, 0);
  cell.Freeze(100);
  cell.Freeze(300);
  // At 200 the first freeze has run out, but the second holds until 300.
  time.Pass(200);
  EXPECT_FALSE(cell.Choosable());
  time.Pass(101);
  EXPECT_TRUE(cell.Choosable());

  ASSERT_EQ(cell.Define()->Name, "1");
  cell.PropertyChanged.Add(board.operator->(), [&] { heard.push_back(cell.Define()->Name); });
  cell.DefineName.Set("2");
  EXPECT_THAT(heard, ElementsAre("2"));
}

TEST_F(Board, AClaimedSizeIsNeverTrusted) {
  const size_t rented = ObjectPool::Instance().UsedCount();
  {
    const TestBoard board{"a#a"};
    board->RowCount.Set(INT32_MAX);
    LinkChecker::Corners path;
    EXPECT_FALSE(board->GetCell(1, 0));
    // The wall blocks the straight line, so the search turns to row 1, which RowCount claims but
    // the cells do not have.
    EXPECT_THROW(LinkChecker::Check(*board, EntityIdPair{2, 4}, path), std::out_of_range);
    EXPECT_THROW(board->IsStalemate(), std::out_of_range);
    EXPECT_THROW(board->Clone(), std::out_of_range);
  }
  EXPECT_EQ(ObjectPool::Instance().UsedCount(), rented);

  LineGridConfig file;
  // The input claims 9 by 9 but carries two rows of two. Lookups go by the cells present and give
  // null for a null entry, an absent row or a negative one.
  ReadJson(TypeOf<LineGridConfig>, &file, *ParseJsonTree(R"({"RowCount": 9, "ColCount": 9,
      "Cells": [[{"DefineName": "B"}, {"DefineName": "Empty"}], [{"DefineName": "A"}, null]]})"));
  EXPECT_EQ(file.GetCellData(1, 0)->DefineName, "A");
  EXPECT_FALSE(file.GetCellData(1, 1) || file.GetCellData(2, 0) || file.GetCellData(-1, 0));
  EXPECT_THAT(file.CellDefineNames(), ElementsAre("B", "A"));
}

TEST_F(Board, TheAdventuresReshuffleMixesLoosePiecesAndLeavesFixedOnes) {
  SafeRandom::Seed(1);
  const TestBoard board{"aa#..", "bb#.c", "....c"};
  for (const auto& [id, cell] : board->Cells) {
    if (cell->IsDestroyable() && cell->CardDefineName() != "c") cell->State.Set(cell->State() | Moveable);
  }
  const auto atStart = board->Clone();
  std::set<std::string> layouts;
  for (int round = 0; round < 30; ++round) {
    EXPECT_TRUE(board->ChongLiePVE(*atStart));
    EXPECT_THAT(PictureOf(*board), testing::MatchesRegex("[ab]{2}#[.]{2} [ab]{2}#[.]c [.]{4}c"));
    layouts.insert(PictureOf(*board));
  }
  // Two a and two b fill the four loose places in 4! / (2! * 2!) = 6 ways, and the fixed seed
  // makes 30 rounds enough to meet them all.
  EXPECT_EQ(layouts.size(), 6u);
  atStart->Destroy();
}

TEST_F(Board, PickersKeepToTheirCandidates) {
  const TestBoard board{"aaaa.", "abb#c", ".####"};
  board.At(0, 4).IsReservedPos = true;
  for (int round = 0; round < 20; ++round) {
    EXPECT_EQ(board->RandomNearEmptyCell({0, 3}), &board.At(2, 0));
    const auto pairs = board->RandomPair(9);
    // Five a cells give two pairs, two b cells one, and the lone c none.
    EXPECT_EQ(pairs.size(), 3u);
    for (const auto& [start, end] : pairs) EXPECT_TRUE(start != end && LinkChecker::IsPair(*start, *end));
  }
  EXPECT_EQ(board->RandomEmptyCells(5).size(), 1u);
  EXPECT_EQ(board->RandomExchangeableDestroyableCells(99, board.At(0, 0)).size(), 6u);

  std::vector<int64_t> ids;
  for (const auto& [start, end] : board->RandomTargetDestroyableCellPair(board->GetCell(0, 2), 3))
    ids.insert(ids.end(), {start->Id(), end->Id()});
  // The target with id 4 opens the first pair. Its face has five cells, so two pairs come back
  // although three were asked for, and the b pair is not used to fill up.
  EXPECT_THAT(ids, ElementsAre(4, 2, 3, 5));
  board.At(2, 0).IsReservedPos = true;
  EXPECT_FALSE(board->RandomNearEmptyCell({0, 3}));
}

TEST_F(Board, TheRecorderKeepsEachEventAsItWas) {
  struct Tape : Object, IReplayRecorder {
    void Record(ReplayRecord record) override { Records.push_back(std::move(record)); }
    std::vector<ReplayRecord> Records;
  } tape;
  const TestBoard board{"ab."};
  LineGridCellsStatusRecorder recorder(&tape, 4);
  recorder.StartRecord(*board);

  board.At(0, 1).CopyPropertiesTo(board.At(0, 2));
  board.At(0, 2).Injure(1, false, false);
  const LineCellPositionExchangeInfo swap{{0, 0}, {0, 2}}, outside{{0, 0}, {5, 5}};
  // The exchange that points off the grid is skipped and left out of the record, while the other
  // is still carried out.
  board->BatchExchangePosition({outside, swap}, true, false);
  EXPECT_EQ(PictureOf(*board), ".ba");
  board->ExchangePosition(swap, true);
  recorder.StopRecord(*board);
  board->ExchangePosition(swap, true);

  ASSERT_EQ(tape.Records.size(), 4u);
  const LineCell& born = *tape.Records[0].GridCellReBornInfo.LineCell;
  // The record holds the reborn cell as it was then, although the live cell has since been
  // destroyed and swapped about.
  EXPECT_TRUE(born.Id() == 4 && born.Choosable() && born.LinePoint().Col == 2);
  EXPECT_EQ(tape.Records[1].GridCellDestroyedInfo.DestroyedCellId, 4);
  EXPECT_THAT(tape.Records[2].GridCellPosChangedInfo.ExchangesInfo, ElementsAre(swap));
  const auto& single = tape.Records[3].GridCellPosChangedInfo;
  EXPECT_TRUE(single.Union == 4 && single.ExchangeInfo == swap && single.ExchangesInfo.IsAbsent());
}

}  // namespace
}  // namespace models
