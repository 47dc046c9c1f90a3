/*
 * Tests the link finder against a slow but simple search, then pins what that search cannot judge:
 * which of several paths is taken, which cells count as a pair and which error code an entity
 * gets. A link has at most three straight segments, so its Corners hold two to four points, both
 * ends included. CanWalk decides whether a link exists, and IsClearPath checks that the reported
 * corners really describe one.
 */
#include "models/board/LinkChecker.h"

#include <gmock/gmock.h>

#include "common/random/Random.h"
#include "models/board/BaseLineCellEntity.h"
#include "models/general/EC.h"
#include "support/models/TestBoard.h"

namespace models {
namespace {

using LinkChecker::Corners;
using support::TestBoard;

// Tries every walk, one step at a time.
bool CanWalk(const LineGrid& grid, LinePoint from, LinePoint to, LinePoint heading = {}, int segments = 0) {
  for (const LinePoint step : {Step::Up, Step::Down, Step::Left, Step::Right}) {
    const LinePoint next = from + step;
    // heading starts as a zero step that no direction equals, so the first step opens segment 1
    // and each turn adds one. The cap of three also ends the recursion, since a straight run stops
    // at the edge of the grid.
    const int used = segments + (step != heading);
    if (used > 3 || !grid.Contains(next)) continue;
    if (next == to || (!grid.CellAt(next).IsBlock() && CanWalk(grid, next, to, step, used))) return true;
  }
  return false;
}

bool IsClearPath(const LineGrid& grid, const Corners& path) {
  for (size_t index = 1; index < path.size(); ++index) {
    const LinePoint from = path[index - 1], to = path[index];
    // The two comparisons agree for a diagonal leg and for one of no length, and both are refused.
    if ((from.Row == to.Row) == (from.Col == to.Col)) return false;
    const LinePoint step{std::clamp(to.Row - from.Row, -1, 1), std::clamp(to.Col - from.Col, -1, 1)};
    // A leg stops short of its end point. A corner is therefore tested as the start of the next
    // leg, and the final piece not at all.
    for (LinePoint point = from; point != to; point = point + step) {
      if (point != path.front() && grid.CellAt(point).IsBlock()) return false;
    }
  }
  return path.size() >= 2 && path.size() <= 4;
}

TEST(LinkChecker, LinksAndMovesAgreeWithABruteForceSearch) {
  Random random(7);
  int links = 0, misses = 0;
  for (int round = 0; round < 200; ++round) {
    const std::string symbols = "abc#" + std::string(static_cast<size_t>(random.Next(8)), '.');
    std::vector rows(static_cast<size_t>(random.Next(1, 7)), std::string(static_cast<size_t>(random.Next(1, 9)), '.'));
    for (std::string& row : rows) std::generate(row.begin(), row.end(), [&] { return random.Range(symbols); });
    const TestBoard board(rows);
    for (const auto& [id, cell] : board->Cells) cell->CanPenetrate.Set(random.Next(10) == 0);
    SCOPED_TRACE(support::PictureOf(*board));

    std::vector<EntityIdPair> expected;
    const auto pieces = board->CellsWhere([](const LineCell& cell) { return cell.Choosable(); });
    for (const auto& start : pieces) {
      bool listed = std::ranges::any_of(expected, [&](EntityIdPair pair) { return pair.EndCellId == start->Id(); });
      for (const auto& end : pieces) {
        if (start == end || start->CardDefineName() != end->CardDefineName()) continue;
        Corners path;
        const bool linked = LinkChecker::Check(*board, start, end, path);
        ASSERT_EQ(linked, CanWalk(*board, start->LinePoint(), end->LinePoint())) << start->Id() << " to " << end->Id();
        ++(linked ? links : misses);
        if (!linked) continue;
        ASSERT_TRUE(IsClearPath(*board, path) && path.front() == start->LinePoint() && path.back() == end->LinePoint());
        // A start adds at most one pair, with the first linked piece of higher id, and none if an
        // earlier pair already ends in it. With equal pieces 2, 3 and 4 that all link, the list is
        // just 2-3.
        if (end->Id() > start->Id() && !std::exchange(listed, true)) expected.push_back({start->Id(), end->Id()});
      }
    }

    LineGrid::PairList pairs;
    // A count of 0 fills the list with all the pairs and returns false even when there are some.
    EXPECT_FALSE(board->DetectConnectCellPair(0, &pairs));
    std::vector<EntityIdPair> found;
    for (const auto& pair : pairs) found.push_back({pair.StartCell->Id(), pair.EndCell->Id()});
    ASSERT_EQ(found, expected);
    ASSERT_EQ(board->IsStalemate(), expected.empty());
  }
  // These floors keep the comparison from passing on boards where hardly anything links or hardly
  // anything fails to. A link is counted once from either end.
  EXPECT_GT(links, 500);
  EXPECT_GT(misses, 500);
}

TEST(LinkChecker, TakesTheFirstPathInItsFixedOrder) {
  // Ties are settled by order. In the second case both corners are open and the one below the
  // start wins, in the fourth the way round below beats the one above, and in the fifth left beats
  // right.
  const std::pair<std::vector<std::string>, Corners> cases[] = {
      {{"aa"}, {{0, 0}, {0, 1}}},
      {{"a.", ".a"}, {{0, 0}, {1, 0}, {1, 1}}},
      {{"a.", "#a"}, {{0, 0}, {0, 1}, {1, 1}}},
      {{"...", "a#a", "..."}, {{1, 0}, {2, 0}, {2, 2}, {1, 2}}},
      {{".a.", ".#.", ".a."}, {{0, 1}, {0, 0}, {2, 0}, {2, 1}}},
      {{"a..", "...", "#.#", "..a"}, {{0, 0}, {0, 1}, {3, 1}, {3, 2}}},
      {{"a#a"}, {}},
  };
  for (const auto& [rows, expected] : cases) {
    const TestBoard board(rows);
    const auto ends = board->PointsWhere([](const LineCell& cell) { return cell.Choosable(); });
    // The leftover point must be gone afterwards, even when no path is found.
    Corners path{{9, 9}};
    EXPECT_EQ(LinkChecker::Check(*board, ends[0], ends[1], path), !expected.empty());
    EXPECT_EQ(path, expected) << support::PictureOf(*board);
  }
}

TEST(LinkChecker, PairsByTheCellsMethods) {
  using enum LineCellConnectMethod;
  // The first cell is kind 1 with face a. Any pairs with OnlyDefineName although kind and face
  // both differ, but not with None. OnlyDefineName and OnlyCardDefineName do not pair even when
  // both names are equal.
  const std::tuple<LineCellConnectMethod, LineCellConnectMethod, const char*, const char*, bool> cases[] = {
      {Any, OnlyDefineName, "2", "b", true},
      {Any, None, "1", "a", false},
      {OnlyDefineName, OnlyCardDefineName, "1", "a", false},
      {OnlyDefineName, OnlyDefineName, "1", "b", true},
      {OnlyDefineName, OnlyDefineName, "2", "a", false},
      {OnlyCardDefineName, OnlyCardDefineName, "2", "a", true},
      {DefineNameAndCardDefineName, DefineNameAndCardDefineName, "1", "a", true},
      {DefineNameAndCardDefineName, DefineNameAndCardDefineName, "2", "a", false},
      {LineCellConnectMethod{9}, LineCellConnectMethod{9}, "1", "a", false},
  };
  const TestBoard board{"aa"};
  for (const auto& [first, second, kind, face, pairs] : cases) {
    board.At(0, 0).CellConnectMethod.Set(first);
    board.At(0, 1).CellConnectMethod.Set(second);
    board.At(0, 1).DefineName.Set(kind);
    board.At(0, 1).CardDefineName.Set(face);
    EXPECT_EQ(LinkChecker::IsPair(board.At(0, 0), board.At(0, 1)), pairs) << EnumName(first) << kind << face;
    EXPECT_EQ(LinkChecker::IsPair(board.At(0, 1), board.At(0, 0)), pairs);
  }
}

TEST(LinkChecker, TellsAnEntityWhyItCannotLink) {
  struct Piece : BaseLineCellEntity {
    void StartRun() override {}
  };
  const TestBoard board{"aaba"};
  Piece pieces[4];
  for (int32_t col = 0; col < 4; ++col) pieces[col].LineCellData = &board.At(0, col);
  Corners path;
  EXPECT_EQ(LinkChecker::Check(*board, &pieces[0], &pieces[1], path), EC::Success);
  EXPECT_EQ(LinkChecker::Check(*board, &pieces[0], &pieces[2], path), EC::ChosenCellsNotIsPair);
  EXPECT_EQ(LinkChecker::Check(*board, &pieces[0], &pieces[3], path), EC::PairCanNotBeConnect);
  EXPECT_EQ(LinkChecker::Check(*board, &pieces[0], nullptr, path), EC::ChosenCellNotExist);
  // The same two pieces linked above, so the error that follows comes from the freeze alone.
  board.At(0, 0).Freeze();
  EXPECT_EQ(LinkChecker::Check(*board, &pieces[0], &pieces[1], path), EC::CellCanNotBeChosen);
}

}  // namespace
}  // namespace models
