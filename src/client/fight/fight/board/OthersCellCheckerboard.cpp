#include "client/fight/fight/board/OthersCellCheckerboard.h"

#include <numeric>

#include "client/ui/Views.h"
#include "models/fight/context/PVPFightContext.h"
#include "models/play/ScoreManager.h"
#include "models/progression/DivisionManager.h"

namespace client {

namespace {

// '.' is empty, '*' frozen, '#' no ordinary piece, and a digit stands for a face.
char DabOf(const LineCell& cell) {
  if (cell.IsEmpty()) return '.';
  if (cell.Has(LineCellState::Frozen)) return '*';
  if (cell.CellConnectMethod() != LineCellConnectMethod::OnlyCardDefineName) return '#';
  const std::string& face = cell.CardDefineName();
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
  MarkStale();
}

void OthersCellCheckerboard::Init(GameMode gameMode, const Shared<IFightContext>& context,
                                  const Shared<models::LineGrid>& lineGrid,
                                  const Shared<LineGridFileDefine>& lineGridFileDefine) {
  Init(context, lineGrid, false, false, GameType::PVP, lineGridFileDefine);
  const PVPFightContext& player = *context.As<PVPFightContext>();
  GetNode().Set("nickname", std::string(player.Nickname()));
  GetNode().Set("rank", gameMode == GameMode::Competition
                            ? DivisionManager::Instance().GetItem(player.DivisionExp())->Name
                            : ScoreManager::Instance().GetItem(player.ScoreExp())->Name);
}

void OthersCellCheckerboard::UnInit() {
  CellCheckerboard::UnInit();
  m_isStale = false;
  mosaic->Set("dabs", "");
}

void OthersCellCheckerboard::OnLateUpdate() {
  if (!std::exchange(m_isStale, false)) return;
  std::string dabs;
  for (const int64_t id : LineGrid()->GridLayout) dabs += DabOf(*LineGrid()->GetCell(id));
  mosaic->Set("columns", LineGrid()->ColCount());
  mosaic->Set("dabs", dabs);
}

}  // namespace client
