/*
 * Tests the rules of a fight's board and the skills that act on it, directly on the objects and
 * without a server process. Boards are dealt from shipped layouts or from small pictures drawn in
 * the test, then changed by hits, by advancing time or by skills. The checks look at what must
 * hold afterwards: a board can be cleared, faces stay in pairs, and the board's quick answer on
 * moves agrees with a full search. The skill tests build on the board fixture and use its way of
 * dealing.
 */
#include <gmock/gmock.h>

#include "common/config/ConfigManager.h"
#include "common/config/DefineManager.h"
#include "common/random/SafeRandom.h"
#include "models/data/boards/LineGridFileDefine.h"
#include "models/general/EC.h"
#include "server/core/SyncPublisher.h"
#include "server/fight/board/Pieces.h"
#include "server/fight/core/SkillEffects.h"
#include "support/models/ShippedTables.h"
#include "support/network/FightFollower.h"

namespace server {
namespace {

struct FightBoardTest : testing::Test {
  support::ShippedTables tables;

  static Shared<FightBoard> Deal(Shared<LineGridConfig> layout, const std::string& rules = "Rules_Beginner",
                                 int32_t seed = 1) {
    // Ignores the argument and takes each id from NextSyncId.
    return New<FightBoard>(layout, DefineManager::Instance().GetDefine<ChessboardDefine>(rules), seed,
                           [](int64_t) { return NextSyncId(); });
  }
  // Besides the kinds' own names: Hit points, Key and Lock.
  static Shared<FightBoard> Draw(const List<std::string>& picture) {
    const auto layout = New<LineGridConfig>();
    // Maps letters of the pictures to the values of their cells.
    layout->Legend.Set({{"H", "10"}, {"K", "30"}, {"L", "31"}});
    layout->Picture.Set(picture);
    return Deal(layout);
  }
  // Finds the cells by where they are at the moment of the call, so after a move the points must
  // be those of the new positions.
  static void Hit(FightBoard& board, LinePoint first, LinePoint second) {
    board.Hit({board.Grid()->GetCell(first), board.Grid()->GetCell(second)});
  }
  static bool IsInPairs(const FightBoard& board) {
    std::map<std::string, int32_t> counts;
    // Cells that cannot be destroyed add 0, which is even and so never spoils the result. Three
    // destroyable cells of one key give 3 and fail; a board without cells passes.
    for (const auto& [id, cell] : board.Grid()->Cells) counts[Pieces::MatchKey(*cell)] += cell->IsDestroyable();
    return std::ranges::all_of(counts, [](const auto& count) { return count.second % 2 == 0; });
  }
  // Returns whether that emptied the board.
  static bool PlayOut(FightBoard& board) {
    // The limit on turns makes a board that cannot be cleared return false instead of looping for
    // ever. Time advances on each turn, so a wait such as a frost ends even when there is no move
    // to make.
    for (int32_t turn = 0; turn < 2000 && board.PieceCount() > 0; ++turn) {
      board.Advance(1000);
      if (board.IsStuck()) board.Reshuffle();
      LineGrid::PairList moves;
      if (board.Grid()->DetectConnectCellPair(1, &moves)) board.Hit({moves[0].StartCell, moves[0].EndCell});
    }
    return board.PieceCount() == 0;
  }
};

TEST_F(FightBoardTest, EveryShippedLayoutIsDealtAlikeForOneSeedWithAMoveAndCanBeCleared) {
  for (const auto& define : DefineManager::Instance().GetDefines<LineGridFileDefine>()) {
    for (const std::string& file : define->FileNames) {
      SCOPED_TRACE(file);
      const auto deal = [&] {
        return Deal(ConfigManager::Instance().Get<LineGridConfig>(file), define->ChessboardDefineName);
      };
      const auto board = deal();
      EXPECT_EQ(support::DescribeBoard(*board->Grid()), support::DescribeBoard(*deal()->Grid()));
      // Must come before the play-out, which changes the board.
      EXPECT_FALSE(board->Grid()->IsStalemate());
      EXPECT_TRUE(PlayOut(*board));
    }
  }
}

TEST_F(FightBoardTest, IceThawsBesideAClearedPieceButOutlastsAFrost) {
  // Ice lies at columns 2 and 4 with a gap between them. Clearing columns 0 and 1 touches only the
  // first, so the one at column 4 stays frozen.
  const auto board = Draw({"117.7"});
  board->Freeze(100);
  EXPECT_FALSE(board->IsStuck()) << "a frost is waited out";
  // Ends the frost exactly, so what still cannot be chosen is held by the ice alone.
  board->Advance(100);
  EXPECT_FALSE(board->Grid()->CellAt({0, 2}).Choosable());
  Hit(*board, {0, 0}, {0, 1});
  EXPECT_TRUE(board->Grid()->CellAt({0, 2}).Choosable());
  EXPECT_FALSE(board->Grid()->CellAt({0, 4}).Choosable());
}

TEST_F(FightBoardTest, KeysOpenLocksAndALogWithoutAMatchCrumbles) {
  const auto board = Draw({"KKL", "HHH"});
  size_t opened = 0;
  board->OnLocksOpened.Add(board.Get(), [&](const LineGrid::CellList& locks) { opened = locks.size(); });
  Hit(*board, {0, 0}, {0, 1});
  EXPECT_EQ(opened, 1u);
  // These pieces take two hits, so the first leaves all 3 of them. The second clears two, and the
  // third, now without a match, goes by itself, which brings the count to 0.
  Hit(*board, {1, 0}, {1, 1});
  EXPECT_EQ(board->PieceCount(), 3);
  Hit(*board, {1, 0}, {1, 1});
  EXPECT_EQ(board->PieceCount(), 0);
}

TEST_F(FightBoardTest, NoDeadEndIsForEver) {
  // Each picture lacks an ordinary way to the end: ice with nothing to clear beside it, a single 2
  // without a partner, a lock without a key, and a lock between two keys.
  for (const List<std::string>& picture : {List<std::string>{"7.7"}, {"121"}, {"11L"}, {"KLK"}}) {
    EXPECT_TRUE(PlayOut(*Draw(picture))) << picture[0];
  }
}

TEST_F(FightBoardTest, RiversCarryCellsDownstreamAndTheTideCoversPositions) {
  const auto layout = New<LineGridConfig>();
  layout->Picture.Set({"1..1"});
  // Every 100 the river moves its cells one position along the path, and from the last back to the
  // first. Every 150 the tide turns, covering its positions or leaving them.
  layout->Rivers = {{100, {{0, 0}, {0, 1}, {0, 2}}}};
  layout->Tide = {150, {{0, 2}}};
  const auto board = Deal(layout);
  const auto rider = board->Grid()->GetCell(0, 0);
  // Holds ids and not points, so the pair stays the same while the river carries one of its cells.
  const EntityIdPair pair{rider->Id(), board->Grid()->GetCell(0, 3)->Id()};
  board->Advance(100);
  EXPECT_EQ(rider->LinePoint(), (LinePoint{0, 1}));
  board->Advance(100);
  // At 200 the rider is at column 2, which the tide has covered since 150, so it cannot be chosen.
  // At 300 the tide has gone and the rider is back at column 0.
  EXPECT_EQ(board->CheckPair(pair), EC::CellCanNotBeChosen);
  EXPECT_FALSE(board->IsStuck());
  board->Advance(100);
  EXPECT_EQ(rider->LinePoint(), (LinePoint{0, 0}));
  EXPECT_EQ(board->CheckPair(pair), EC::Success);
}

// The remembered move must answer as a search of the whole board would, whatever changed since: links and clears
// that open or block paths, new pieces on empty cells, faces, frost, rivers, tide, swaps and reshuffles.
TEST_F(FightBoardTest, TheRememberedMoveAnswersAsAFullSearchAfterEveryChange) {
  for (const auto& define : DefineManager::Instance().GetDefines<LineGridFileDefine>()) {
    const auto rules = DefineManager::Instance().GetDefine<ChessboardDefine>(define->ChessboardDefineName);
    for (const std::string& file : define->FileNames) {
      // The seed sets both the deal and the changes, so a failure named by the trace can be
      // repeated.
      for (const int32_t seed : {1, 7}) {
        SCOPED_TRACE(file + " " + std::to_string(seed));
        const auto board =
            Deal(ConfigManager::Instance().Get<LineGridConfig>(file), define->ChessboardDefineName, seed);
        const LineGrid& grid = *board->Grid();
        Random random(seed);
        // May give nothing when no destroyable piece is left, which is why the exchange below
        // checks both pieces.
        const auto anyPiece = [&] {
          return random.Range(grid.CellsWhere([](const LineCell& cell) { return cell.IsDestroyable(); }));
        };
        for (int32_t step = 0; step < 150 && board->PieceCount() > 0; ++step) {
          LineGrid::PairList moves;
          grid.DetectConnectCellPair(0, &moves);
          switch (random.Next(0, 8)) {
            case 0:
              if (!moves.empty()) board->Hit({moves.back().StartCell, moves.back().EndCell});
              break;
            case 1:
              board->AddPairs(random.Next(1, 4));
              break;
            case 2:
              if (!moves.empty())
                board->Repaint({moves[0].StartCell, moves[0].EndCell}, random.Range(rules->LineCards));
              break;
            case 3:
              board->Reshuffle();
              break;
            case 4:
              board->Advance(random.Next(100, 3000));
              break;
            case 5:
              board->Freeze(random.Next(100, 2000));
              break;
            case 6:
              board->Clear(board->WithTwins({anyPiece()}));
              break;
            default:
              // Exchanges cells on the grid itself and not through the board, so the remembered
              // move must also notice changes that the board did not make.
              if (const auto first = anyPiece(), second = anyPiece(); first && second && first != second)
                board->Grid()->ExchangePosition({first->LinePoint(), second->LinePoint()}, false);
          }
          // The random changes above need not keep the faces in pairs as play does, so only the answer is compared.
          ASSERT_EQ(board->HasMove(), !grid.IsStalemate()) << "step " << step;
        }
      }
    }
  }
}

// One fighter is both the user and the target of each skill, so effects on either can be read from
// the same two objects.
struct SkillEffectTest : FightBoardTest {
  Side side;
  Fighter owner;

  // Must run before Fire, which needs a dealt board and a fighter tied to his side. It replaces
  // the team and the board but leaves the other fields of the side and the fighter as they were.
  void Reset() {
    side.Team = New<FightTeam>();
    side.Boards = {Deal(ConfigManager::Instance().Get<LineGridConfig>("Boards/Versus/Picnic.json"))};
    owner.Side = &side;
  }
  // Builds an aim that the skill should accept. Random pairs serve by default, while two skills
  // need special ones: a pair that can be connected, or pairs chosen around the cell at 3, 3.
  SkillAim AimWell(const PropsSkillDefine& skill) const {
    const LineGrid& grid = *side.Board().Grid();
    LineGrid::PairList pairs = grid.RandomPair(skill.CellPairCount);
    if (skill.EntityType == "ZhiNanZhenSkill") grid.DetectConnectCellPair(1, &pairs);
    if (skill.EntityType == "JingQueDaJiSkill")
      pairs = grid.RandomTargetDestroyableCellPair(grid.GetCell(3, 3), skill.CellPairCount);
    SkillAim aim{.CellId = grid.GetCell(3, 3)->Id()};
    for (const auto& pair : pairs) aim.Pairs.push_back({pair.StartCell->Id(), pair.EndCell->Id()});
    return aim;
  }
  // The change is applied to an aim that is otherwise right, so the code returned belongs to that
  // one change.
  int32_t Fire(const std::string& name, const std::function<void(SkillAim&)>& spoil = {}) {
    const auto skill = DefineManager::Instance().GetDefine<PropsSkillDefine>(name);
    SkillAim aim = AimWell(*skill);
    if (spoil) spoil(aim);
    SkillShot shot{*skill, aim, owner, owner, 0};
    return SkillEffect::Of(*skill)->Apply(shot);
  }
};

TEST_F(SkillEffectTest, EachSkillDoesItsWorkAndLeavesPairs) {
  SafeRandom::Seed(1);
  const struct {
    const char* Skill;
    int32_t LeastCleared, MostCleared;
    bool ChangesBoard;
  } cases[] = {{"ChongLie_1", 0, 0, true}, {"ZhiNanZhen_1", 0, 0, false},    {"LuoPan_1", 0, 0, false},
               {"ZhaDan_1", 2, 2, true},   {"KongJianTunShi_1", 6, 6, true}, {"JingQueDaJi_1", 4, 4, true},
               {"TongHua_1", 0, 0, true},  {"ChuiZi", 2, 2, true},           {"ShiZiPao", 14, 20, true},
               {"ZhaYao", 10, 16, true},   {"MagicStick", 6, 6, true},       {"DongJie_1", 0, 0, true},
               {"MengYan_1", 0, 0, false}, {"ZhangAi_1", -4, -4, true},      {"WuDi_1", 0, 0, false}};
  for (const auto& [skill, least, most, changesBoard] : cases) {
    SCOPED_TRACE(skill);
    Reset();
    const std::string before = support::DescribeBoard(*side.Board().Grid());
    EXPECT_EQ(Fire(skill), EC::Success);
    // The board is dealt with 48 pieces. A skill that adds four leaves 52, so its count of cleared
    // pieces is -4.
    EXPECT_THAT(48 - side.Board().PieceCount(), testing::AllOf(testing::Ge(least), testing::Le(most)));
    EXPECT_EQ(support::DescribeBoard(*side.Board().Grid()) != before, changesBoard);
    EXPECT_TRUE(IsInPairs(side.Board()));
  }
  // These values come from earlier cases in the loop and are still here because Reset does not
  // touch them.
  EXPECT_EQ(owner.BlindedUntil, 4000);
  EXPECT_EQ(side.ShieldedUntil, 6000);
}

TEST_F(SkillEffectTest, WhatTheClientNamesIsVerified) {
  Reset();
  const int64_t empty = side.Board().Grid()->GetCell(0, 0)->Id();
  EXPECT_EQ(Fire("ZhaDan_1", [](SkillAim& aim) { aim.Pairs.push_back(aim.Pairs[0]); }),
            EC::ClientSkillPairCountException);
  EXPECT_EQ(Fire("ZhaDan_1", [](SkillAim& aim) { aim.Pairs.clear(); }), EC::ClientSkillPairCountException);
  EXPECT_EQ(Fire("ZhaDan_1", [](SkillAim& aim) { aim.Pairs[0].EndCellId = -1; }), EC::ChosenCellNotExist);
  EXPECT_EQ(Fire("ZhaDan_1", [&](SkillAim& aim) { aim.Pairs[0].EndCellId = empty; }), EC::CellCanNotBeChosen);
  // Repeating a pair in place of another keeps the number of pairs right, so the count check
  // passes and the repetition itself must be noticed.
  EXPECT_EQ(Fire("KongJianTunShi_1", [](SkillAim& aim) { aim.Pairs[1] = aim.Pairs[0]; }), EC::ChosenCellsNotIsPair);
  EXPECT_EQ(Fire("ChuiZi", [&](SkillAim& aim) { aim.CellId = empty; }), EC::InvalidCellTarget);
  // All the shots above share one board, so a single piece taken by any refused shot would show
  // here.
  EXPECT_EQ(side.Board().PieceCount(), 48);
}

}  // namespace
}  // namespace server
