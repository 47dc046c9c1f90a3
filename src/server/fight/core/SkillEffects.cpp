/*
 * Carries out the active skills: each effect checks its aim, acts on a board, a side or a fighter,
 * and records the outcome in the SkillShot. Fight::FireSkill finds the effect through
 * SkillEffect::Of, runs it, then counts the Cleared pieces and announces the Cells. Effects on
 * pairs all start with TakeNamedPairs, and those on a single cell share one template that differs
 * only in its reach.
 */
#include "server/fight/core/SkillEffects.h"

#include "models/general/EC.h"
#include "server/fight/board/Pieces.h"

namespace server {

namespace {

// The client names the pairs: each must match, no cell may come twice, and the skill sets their number.
int32_t TakeNamedPairs(SkillShot& shot) {
  const auto& pairs = shot.Aim.Pairs;
  // CellPairCount is an upper limit: a skill for three pairs also accepts one or two, but not
  // none.
  if (pairs.empty() || std::ssize(pairs) > shot.Define.CellPairCount) return EC::ClientSkillPairCountException;
  const FightBoard& board = shot.Owner.Board();
  std::set<int64_t> named;
  for (const EntityIdPair& pair : pairs) {
    for (const int64_t id : {pair.StartCellId, pair.EndCellId}) {
      shot.Cells.push_back(board.Grid()->GetCell(id));
      if (!shot.Cells.back()) return EC::ChosenCellNotExist;
      // Catches a cell paired with itself as well as one shared by two pairs, such as 4-7 and 7-9,
      // where the second 7 is refused.
      if (!named.insert(id).second) return EC::ChosenCellsNotIsPair;
    }
    if (const int32_t error = board.CheckPair(pair)) return error;
  }
  return EC::Success;
}

// Cells stays empty, so the notice names none, while any pieces that the reshuffle removes are
// still counted through Cleared.
int32_t Shuffle(SkillShot& shot) {
  if (shot.Owner.Board().PieceCount() == 0) return EC::NotFoundCellsCanResetPos;
  shot.Cleared = shot.Owner.Board().Reshuffle();
  return EC::Success;
}

// Clears nothing. Beyond matching, the first pair must be linkable as the board stands; the path
// found is dropped.
int32_t Hint(SkillShot& shot) {
  if (const int32_t error = TakeNamedPairs(shot)) return error;
  LineGrid::Points path;
  return shot.Owner.Board().CheckLink(shot.Aim.Pairs.front(), path);
}

// The client works out the compass's hints by itself.
int32_t KeepHinting(SkillShot&) { return EC::Success; }

// Needs no path between the two cells of a pair, unlike a link.
int32_t ClearPairs(SkillShot& shot) {
  if (const int32_t error = TakeNamedPairs(shot)) return error;
  shot.Cleared = shot.Owner.Board().Clear(shot.Cells);
  return EC::Success;
}

// TakeNamedPairs only matches cells within a pair, so 5-5 with 7-7 passes it and is refused here.
// It also rejects an empty list, which makes Cells[0] valid.
int32_t ClearPairsOfOneFace(SkillShot& shot) {
  if (const int32_t error = TakeNamedPairs(shot)) return error;
  const auto matchesFirst = [&](const auto& cell) {
    return Pieces::MatchKey(*cell) == Pieces::MatchKey(*shot.Cells[0]);
  };
  if (!std::ranges::all_of(shot.Cells, matchesFirst)) return EC::ChosenCellsNotIsPair;
  shot.Cleared = shot.Owner.Board().Clear(shot.Cells);
  return EC::Success;
}

int32_t Repaint(SkillShot& shot) {
  if (const int32_t error = TakeNamedPairs(shot)) return error;
  // Cells that fail this test are dropped without an error; the first one left gives its face to
  // the others.
  std::erase_if(shot.Cells, [](const auto& cell) { return !Pieces::WearsDealtFace(*cell); });
  if (shot.Cells.empty()) return EC::NotFoundPairedLineCell;
  // The name is copied, so it does not depend on a cell that is being repainted.
  shot.Owner.Board().Repaint(shot.Cells, std::string(shot.Cells[0]->CardDefineName()));
  return EC::Success;
}

// Only the picked cell must be open to attack. The predicate then chooses the cells in reach, and
// WithTwins extends that list before the board clears it.
template <bool (*Reaches)(const LineCell& picked, const LineCell& cell)>
int32_t Blast(SkillShot& shot) {
  FightBoard& board = shot.Owner.Board();
  const auto picked = board.Grid()->GetCell(shot.Aim.CellId);
  if (!picked) return EC::ChosenCellNotExist;
  if (!picked->CanBeAttacked()) return EC::InvalidCellTarget;
  shot.Cells = board.WithTwins(board.Grid()->CellsWhere([&](const LineCell& cell) { return Reaches(*picked, cell); }));
  shot.Cleared = board.Clear(shot.Cells);
  return EC::Success;
}

// Compares addresses, so a cell with the same face does not count.
bool IsSameCell(const LineCell& picked, const LineCell& cell) { return &picked == &cell; }

// Reaches across the whole board: from row 3, column 4, it takes row 3, column 9 but not row 2,
// column 5.
bool IsInCross(const LineCell& picked, const LineCell& cell) {
  const LinePoint offset = cell.LinePoint() - picked.LinePoint();
  return offset.Row == 0 || offset.Col == 0;
}

// The square of three by three, with diagonals: from row 3, column 4, it covers rows 2 to 4 and
// columns 3 to 5.
bool IsAround(const LineCell& picked, const LineCell& cell) {
  const LinePoint offset = cell.LinePoint() - picked.LinePoint();
  return std::abs(offset.Row) <= 1 && std::abs(offset.Col) <= 1;
}

bool IsAlike(const LineCell& picked, const LineCell& cell) { return picked.CardDefineName() == cell.CardDefineName(); }

int32_t Freeze(SkillShot& shot) {
  shot.Cells = shot.Target.Board().Freeze(shot.Define.Duration);
  return EC::Success;
}

int32_t Blind(SkillShot& shot) {
  shot.Target.BlindedUntil = shot.Now + shot.Define.Duration;
  return EC::Success;
}

// An empty list means that no pair was added, so the shot fails and costs no use.
int32_t Clutter(SkillShot& shot) {
  shot.Cells = shot.Target.Board().AddPairs(shot.Define.CellPairCount);
  return shot.Cells.empty() ? EC::NotFoundEmptyLineCell : EC::Success;
}

int32_t Shield(SkillShot& shot) {
  int64_t& until = shot.Owner.Side->ShieldedUntil;
  // A new shield never shortens a running one: one lasting until 9,000 stays when 3,000 ms are
  // added at 5,000, which would end at 8,000.
  until = std::max(until, shot.Now + shot.Define.Duration);
  return EC::Success;
}

}  // namespace

// The table is built once and never changes, so the pointer stays valid. A type that is not listed
// gives null, which FireSkill answers with InvalidSkillTarget.
const SkillEffect* SkillEffect::Of(const PropsSkillDefine& define) {
  using enum SkillAim::Kind;
  static const std::map<std::string, SkillEffect> effects{
      {"ChongLieSkill", {Nothing, &Shuffle}},
      {"LuoPanSkill", {Nothing, &KeepHinting}},
      {"WuDiSkill", {Nothing, &Shield}},
      {"ZhiNanZhenSkill", {Pairs, &Hint}},
      {"ZhaDanSkill", {Pairs, &ClearPairs}},
      {"KongJianTunShiSkill", {Pairs, &ClearPairs}},
      {"JingQueDaJiSkill", {Pairs, &ClearPairsOfOneFace}},
      {"TongHuaSkill", {Pairs, &Repaint}},
      {"ChuiZiSkill", {Cell, &Blast<&IsSameCell>}},
      {"ShiZiPaoSkill", {Cell, &Blast<&IsInCross>}},
      {"ZhaYaoSkill", {Cell, &Blast<&IsAround>}},
      {"MagicStickSkill", {Cell, &Blast<&IsAlike>}},
      {"DongJieSkill", {Player, &Freeze}},
      {"MengYanSkill", {Player, &Blind}},
      {"ZhangAiSkill", {Player, &Clutter}},
  };
  const auto found = effects.find(define.EntityType);
  return found == effects.end() ? nullptr : &found->second;
}

}  // namespace server
