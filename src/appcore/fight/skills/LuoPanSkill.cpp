#include "appcore/fight/skills/LuoPanSkill.h"

#include "appcore/fight/BaseFightController.h"

namespace appcore {

ENTITY(LuoPanSkill);

void LuoPanSkill::OnFire(const List<int64_t>& cells) {
  RaiseFireEvent(cells);
  const std::optional<int32_t> side = OwnerUnion();
  if (!side || !FightController()->IsMyUnion(*side)) return;

  // Firing again does not lengthen the period.
  if (!m_period.Active()) {
    m_period.After(Define()->Duration, this, [this] { m_whileHinting.Clear(); });
    m_whileHinting.Add(FightController()->OnConnectLineCell, this, &LuoPanSkill::OnConnectLineCellRsp);
  }
  Hint();
}

void LuoPanSkill::DoDestroy() {
  m_period.Stop();
  m_whileHinting.Clear();
  OnFireRepeatEvent.Clear();
  Corners.clear();
  UntargetedSkill::DoDestroy();
}

void LuoPanSkill::OnConnectLineCellRsp(int32_t errorCode) {
  if (errorCode == EC::Success) Hint();
}

// It looks at the board that the player sees: the server's still holds a pair that was linked a moment ago.
void LuoPanSkill::Hint() {
  const auto board = FightController()->ShownLineGridOf(OwnerUnion().value());
  std::vector<LineCellPair> pairs;
  if (board && board->DetectConnectCellPair(1, &pairs) && PointAt(*board, pairs.front())) OnFireRepeatEvent(*this);
}

}  // namespace appcore
