/*
 * Paints a board as a string of characters, one for each cell, instead of using cell views.
 * Changed and swapped cells only mark the picture as stale, and Repaint builds the whole string
 * once at the end of the frame. Links arrive separately through OnLink and update the combo. Init
 * opens both ways after the base class has bound the board, and UnInit drops a repaint that is
 * still pending.
 */
#include "client/fight/fight/board/OthersCellCheckerboard.h"

#include <numeric>

#include "appcore/fight/FightManager.h"
#include "client/ui/Views.h"
#include "engine/scene/Frame.h"
#include "models/fight/context/PVPFightContext.h"
#include "models/progression/DivisionManager.h"
#include "models/progression/ScoreManager.h"

namespace client {

namespace {

// '.' is empty, '*' frozen, '#' no ordinary piece, and a digit stands for a face.
char DabOf(const LineCell& cell) {
  if (cell.IsEmpty()) return '.';
  // Tested before the face, so a frozen piece shows as frozen whatever else it is.
  if (cell.Has(LineCellState::Frozen)) return '*';
  if (cell.CellConnectMethod() != LineCellConnectMethod::OnlyCardDefineName) return '#';
  const std::string& face = cell.CardDefineName();
  // The sum of the name's bytes modulo 7 gives '0' to '6': "AB" is 65 + 66 = 131, which leaves 5.
  // Equal names share a digit, but different ones may too.
  return static_cast<char>('0' + std::accumulate(face.begin(), face.end(), 0u) % 7);
}

}  // namespace

COMPONENT(OthersCellCheckerboard, mosaic, OnClickBoard);

void OthersCellCheckerboard::Init(const Shared<IFightContext>& context, const Shared<models::LineGrid>& lineGrid,
                                  bool operable, bool isSpectate, GameType gameType,
                                  const Shared<LineGridFileDefine>& lineGridFileDefine) {
  CellCheckerboard::Init(context, lineGrid, operable, isSpectate, gameType, lineGridFileDefine);
  for (const auto& [id, cell] : lineGrid->Cells)
    m_whileBound.Add(cell->PropertyChanged, this, &OthersCellCheckerboard::MarkStale);
  m_whileBound.Add(lineGrid->OnCellExchangePos, this, &OthersCellCheckerboard::MarkStale);
  m_whileBound.Add(lineGrid->OnCellsExchangePos, this, &OthersCellCheckerboard::MarkStale);
  // Nothing has changed yet, but the first picture has to be painted as well.
  MarkStale();
  // Its owner's links make "Combo n/max" rise over it. A board of no running fight, such as a replay's, has none.
  const auto& fight = FightManager::Instance().Controller();
  if (fight && lineGrid == fight->LineGridOf(context->Union()))
    m_whileBound.Add(fight->OnNotifyConnectLineCell, this, &OthersCellCheckerboard::OnLink);
}

// As on a large board, a teammate's link on a shared board counts, but shows nothing.
void OthersCellCheckerboard::OnLink(int32_t side, int32_t operatorId, const std::vector<LinePoint>&,
                                    const Shared<LineCell>&, const Shared<LineCell>& endCell) {
  if (FightContext() && side == FightContext()->Union() && endCell)
    UpdateComboInfoAndTotalValidCellsCount(operatorId == FightContext()->UserId(), endCell->Id());
}

void OthersCellCheckerboard::Init(GameMode gameMode, const Shared<IFightContext>& context,
                                  const Shared<models::LineGrid>& lineGrid,
                                  const Shared<LineGridFileDefine>& lineGridFileDefine) {
  Init(context, lineGrid, false, false, GameType::PVP, lineGridFileDefine);
  // The context has to be a PVPFightContext, as the result of the cast is used at once.
  const PVPFightContext& player = *context.As<PVPFightContext>();
  GetNode().Set("nickname", std::string(player.Nickname()));
  GetNode().Set("rank", gameMode == GameMode::Competition
                            ? DivisionManager::Instance().GetItem(player.DivisionExp())->Name
                            : ScoreManager::Instance().GetItem(player.ScoreExp())->Name);
}

void OthersCellCheckerboard::UnInit() {
  CellCheckerboard::UnInit();
  m_isStale = false;
  // A repaint asked for earlier in this frame belongs to the board that is being left.
  Frame::OnEnd().Remove(this);
  mosaic->Set("dabs", "");
}

void OthersCellCheckerboard::MarkStale() {
  if (!std::exchange(m_isStale, true)) Frame::OnEnd().Add(this, &OthersCellCheckerboard::Repaint);
}

void OthersCellCheckerboard::Repaint() {
  Frame::OnEnd().Remove(this);
  if (!std::exchange(m_isStale, false) || !LineGrid()) return;
  std::string dabs;
  // The characters follow the order of GridLayout, and the column count goes along with them for
  // the mosaic to form rows.
  for (const int64_t id : LineGrid()->GridLayout) dabs += DabOf(*LineGrid()->GetCell(id));
  mosaic->Set("columns", LineGrid()->ColCount());
  mosaic->Set("dabs", dabs);
}

}  // namespace client
