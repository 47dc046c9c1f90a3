/*
 * Finds pairs on the owner's board, names them to the server by cell id, and reads them back when
 * the skill fires. Each Fire gives FireAt a search and an error code, and a request goes out only
 * if the search finds something. OnFire rebuilds the pairs and lets React decide whether the fire
 * event is raised.
 */
#include "appcore/fight/skills/PairSkills.h"

#include "appcore/shell/Manager.h"
#include "serialisation/fight/SkillMessages.h"

namespace appcore {

ENTITY(JingQueDaJiSkill);
ENTITY(KongJianTunShiSkill);
ENTITY(TongHuaSkill);
ENTITY(ZhaDanSkill);
ENTITY(ZhiNanZhenSkill);

int32_t PairSkill::FireAt(Search search, int32_t codeWhenNone) {
  const auto board = LineGrid();
  if (!board) return codeWhenNone;
  FireSkillToCellsReqMsg request{Id(), {}};
  for (const LineCellPair& pair : search(*board)) request.CellsId.push_back({pair.StartCell->Id(), pair.EndCell->Id()});
  return request.CellsId.empty() ? codeWhenNone : SendRequest(request);
}

int32_t PairSkill::FireAtRandomPairs(int32_t codeWhenNone) {
  return FireAt([this](const auto& board) { return board.RandomPair(Define()->CellPairCount); }, codeWhenNone);
}

void PairSkill::OnFire(const List<int64_t>& cells) {
  m_cellPairs.clear();
  const auto board = LineGrid();
  // Two ids make a pair: 5, 9, 12, 4 gives (5, 9) and (12, 4), and an odd one at the end is
  // ignored.
  for (int32_t index = 0; board && index + 1 < cells.Count(); index += 2) {
    const LineCellPair pair{board->GetCell(cells[index]), board->GetCell(cells[index + 1])};
    if (pair.StartCell && pair.EndCell) m_cellPairs.push_back(pair);
  }
  // React runs first, so listeners find what it has stored, such as the points of ZhaDanSkill.
  if (React()) RaiseFireEvent(cells);
}

void PairSkill::DoDestroy() {
  m_cellPairs.clear();
  BasePropsSkill::DoDestroy();
}

int32_t JingQueDaJiSkill::Fire(int64_t cellId) {
  const auto search = [&](const models::LineGrid& board) -> std::vector<LineCellPair> {
    const Shared<LineCell> target = board.GetCell(cellId);
    // No pairs makes FireAt return its error code without sending.
    if (!target) return {};
    return board.RandomTargetDestroyableCellPair(target, Define()->CellPairCount);
  };
  return FireAt(search, EC::NotFoundPairedLineCell);
}

int32_t KongJianTunShiSkill::Fire() { return FireAtRandomPairs(EC::NotFoundPairedLineCell); }

int32_t TongHuaSkill::Fire() { return FireAtRandomPairs(EC::NotFoundCanLinkedCell); }

int32_t ZhaDanSkill::Fire() { return FireAtRandomPairs(EC::NotFoundCanLinkedCell); }

bool ZhaDanSkill::React() {
  // Happens when no pair of the notice is on the board; the old points then stay and no event is
  // raised.
  if (CellPairs().empty()) return false;
  StartPoint = CellPairs().front().StartCell->LinePoint();
  EndPoint = CellPairs().front().EndCell->LinePoint();
  return true;
}

int32_t ZhiNanZhenSkill::Fire() {
  const auto search = [](const models::LineGrid& board) {
    std::vector<LineCellPair> pairs;
    board.DetectConnectCellPair(1, &pairs);
    return pairs;
  };
  return FireAt(search, EC::NotFoundCanLinkedCell);
}

// The path is worked out anew, because the board may have changed since the firing.
bool ZhiNanZhenSkill::React() {
  // Cleared first, so an earlier firing's corners do not remain when there is no pair.
  Corners.clear();
  // The order matters: a pair exists only if OnFire found a board, so the board is dereferenced
  // after that test.
  return !CellPairs().empty() && PointAt(*LineGrid(), CellPairs().front());
}

}  // namespace appcore
