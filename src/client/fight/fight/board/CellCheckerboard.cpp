/*
 * Shows one board: it binds a grid and a fight context to the cell view and plays the links,
 * clears and combos. Two selected cells go out as a link request, and the link is drawn only when
 * the fight's connect notice reaches DoConnectLineCells. What a binding subscribes to is held in
 * m_whileBound, which UnInit clears. The two derived boards decide in which fight states taps
 * count.
 */
#include "client/fight/fight/board/CellCheckerboard.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/fight/FightManager.h"
#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/fight/fight/FightTexts.h"
#include "client/fight/fight/board/FloatingText.h"
#include "client/fight/fight/board/Subfields.h"
#include "client/fight/fight/hud/Countdowns.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "engine/scene/Frame.h"
#include "engine/widgets/Polyline.h"
#include "models/data/boards/LineGridFileDefine.h"
#include "models/fight/FightStateId.h"

namespace client {

COMPONENT(CellCheckerboard, ShowEffect, cellCtrller, effectLayer, comboBadge, floatingText, sightBlockMask,
          jinshouCountDown, pieceSelectorBubble);
COMPONENT(MyCellCheckerboard);
COMPONENT(PVECellCheckerboard);

void CellCheckerboard::Init(const Shared<IFightContext>& context, const Shared<models::LineGrid>& lineGrid,
                            bool operable, bool isSpectate, GameType gameType,
                            const Shared<LineGridFileDefine>& lineGridFileDefine) {
  // Ends an earlier binding first, or the old grid would go on writing its count into this node.
  UnInit();
  m_context = context;
  m_lineGrid = lineGrid;
  m_isSpectate = isSpectate;
  // At least one subfield and at most one per column: 5 asked of a grid with 3 columns gives 3,
  // and a grid without columns still gives 1. The inner max keeps the upper bound from falling
  // below the lower.
  m_subfieldCount = std::clamp(lineGridFileDefine->SubfieldCount, 1, std::max(lineGrid->ColCount(), 1));
  GetNode().Set("remaining", lineGrid->DestroyableCellsCount());
  GetNode().Set("maxCombo", context->MaxComboCount());
  m_whileBound.Add(lineGrid->OnDestroyableCellCountChanged, this,
                   [this](int32_t count) { GetNode().Set("remaining", count); });
  ReserveEffects();
  // Without a cell view the board still shows its counts, but follows no taps and no fight.
  if (!cellCtrller) return;

  cellCtrller->Init(lineGrid, operable, gameType);
  m_whileBound.Add(cellCtrller->OnClickCell, this,
                   [this](const Shared<LineCell>& cell) { OnClickCellItemEvent(cell); });
  m_whileBound.Add(cellCtrller->OnTwoCellsSelected, this, &CellCheckerboard::OnDoRequestLink);
  m_whileBound.Add(cellCtrller->OnFirstTargetChanged, this, [this] { pieceSelectorBubble->Refresh(*cellCtrller); });
  // Brought into range here, because ShowSubfield ignores an index outside it and would choose no
  // columns.
  ShowSubfield(std::clamp(context->SubfieldIndex(), 0, m_subfieldCount - 1));
  // The deadline is a point in time, so a board bound halfway through counts down only what is
  // left.
  JinShouCountdown((context->SilenceDeadline() - DateTime::Now()).TotalMilliseconds());
  // A board of no running fight, such as a replay's, must not draw that fight's links.
  const auto& fight = FightManager::Instance().Controller();
  const int32_t side = context->Union();
  if (fight && (lineGrid == fight->LineGridOf(side) || lineGrid == fight->ShownLineGridOf(side))) FollowFight(*fight);
}

void CellCheckerboard::FollowFight(IFightController& fight) {
  m_whileBound.Add(fight.OnNotifyConnectLineCell, this, &CellCheckerboard::DoConnectLineCells);
  // The fight reports every user's change here, so those of other boards are passed over.
  m_whileBound.Add(fight.OnNotifySubfieldIndexChanged, this, [this](int32_t userId, int32_t index) {
    if (userId == m_context->UserId()) ShowSubfield(index);
  });
  m_whileBound.Add(fight.OnNotifyStateChanged, this,
                   [this](int32_t, int32_t stateId) { cellCtrller->SetOperable(TakesTapsIn(stateId)); });
  // The notice tells only of later changes, so the present state is applied once by hand. It
  // replaces the operable flag that Init was given.
  cellCtrller->SetOperable(TakesTapsIn(fight.StateId()));
  if (!IsMySelf()) return;
  // The selection is dropped whether the link was taken or refused, which frees the player to pick
  // again.
  m_whileBound.Add(fight.OnConnectLineCell, this, [this](int32_t errorCode) {
    ToastUnlessSuccess(errorCode);
    cellCtrller->ResetSelectedCells();
  });
}

void CellCheckerboard::UnInit() {
  // Hiding the mask also stops its timer, so it cannot fire into the next binding.
  ShowBlackMask(false, 0);
  JinShouCountdown(0);
  if (cellCtrller) cellCtrller->UnInit();
  m_whileBound.Clear();
  m_lineGrid.Reset();
  m_context.Reset();
}

bool CellCheckerboard::IsMySelf() const { return m_context && m_context->UserId() == PlayerManager::MyUserId(); }

void CellCheckerboard::ShowSubfield(int32_t index) {
  // An index from a fight notice comes unclamped; one out of range leaves the present columns
  // showing.
  if (index < 0 || index >= m_subfieldCount) return;
  const auto [first, last] = SubfieldColumns(m_lineGrid->ColCount(), m_subfieldCount, index);
  cellCtrller->ShowColumns(first, last);
  pieceSelectorBubble->Refresh(*cellCtrller);
}

void CellCheckerboard::OnDoRequestLink(const Shared<LineCell>& startCell, const Shared<LineCell>& endCell) {
  const auto fight = FightManager::Instance().Controller();
  LinkChecker::Corners corners;
  // The pair is tested on the local grid first, so one that cannot link sends no request. If any
  // step fails the selection is dropped here; otherwise it stays until OnConnectLineCell answers.
  if (!fight || !LinkChecker::Check(*m_lineGrid, startCell, endCell, corners) ||
      !ToastUnlessSuccess(fight->ConnectLineCell(*startCell, *endCell)))
    cellCtrller->ResetSelectedCells();
}

void CellCheckerboard::DoConnectLineCells(int32_t side, int32_t operatorId, const std::vector<LinePoint>& path,
                                          const Shared<LineCell>& startCell, const Shared<LineCell>& endCell) {
  // The path must hold a point, since its front and back are read below.
  if (!m_context || side != m_context->Union() || !cellCtrller || path.empty()) return;
  cellCtrller->DoConnectCell(*startCell, *endCell);
  for (const auto& line : cellCtrller->GetLinkCornersPosition(path)) PlayLinkLightingEffect(line, false);
  for (const LinePoint end : {path.front(), path.back()}) {
    if (const auto position = cellCtrller->GetCellPosition(end)) PlayClearEffect(*position);
  }
  // Someone else may have made a link on this side, so the combo shows only if the operator is
  // this board's user.
  UpdateComboInfoAndTotalValidCellsCount(operatorId == m_context->UserId(), endCell->Id());
}

void CellCheckerboard::UpdateComboInfoAndTotalValidCellsCount(bool showComboFloatingText, int64_t endCellId) {
  if (!m_context) return;
  GetNode().Set("maxCombo", m_context->MaxComboCount());
  const int32_t combo = m_context->ComboCount();
  const bool showsCombo = combo > 0 && !m_isSpectate && showComboFloatingText;
  // The sound plays at exactly these counts: 40 is silent, and so is all above 50.
  if (showsCombo && (combo == 10 || combo == 20 || combo == 30 || combo == 50)) UISound::PlayOneShot("Art/Sound/Combo");

  if (showsCombo) DoShowComboEffect(combo, m_context->MaxComboCount(), endCellId);

  const auto endCell = m_lineGrid->GetCell(endCellId);
  const auto position = endCell && cellCtrller ? cellCtrller->GetCellPosition(endCell->LinePoint()) : std::nullopt;
  // Raised even when no combo is shown, but not if the end cell has no position.
  if (position) OnUpdateCombEvent(m_context, *position);
}

void CellCheckerboard::DoShowComboEffect(int32_t comboCount, int32_t, int64_t endCellId) {
  ShowComboBadge(comboCount, endCellId);
}

void CellCheckerboard::ShowComboBadge(int32_t comboCount, int64_t endCellId) {
  const auto endCell = m_lineGrid->GetCell(endCellId);
  const auto position = endCell && cellCtrller ? cellCtrller->GetCellPosition(endCell->LinePoint()) : std::nullopt;
  if (!position || !comboBadge) return;
  // Hidden while its count and place change, so a badge left from the last link does not move in
  // view.
  comboBadge->SetActive(false);
  comboBadge->Set("count", comboCount);
  comboBadge->SetPosition(*position);
  comboBadge->SetActive(true);
}

void CellCheckerboard::FloatComboText(int32_t comboCount, int32_t maxComboCount) {
  if (floatingText) floatingText->Show(Format("{0} {1}/{2}", Language::Combo(), comboCount, maxComboCount));
}

// Lines and clears grow grander at a combo of 10, and again at 20.
int32_t CellCheckerboard::ComboTier() const { return m_context ? std::clamp(m_context->ComboCount() / 10, 0, 2) : 0; }

// Before the fight starts, enough of each effect for the busiest moments: a bomb clears several pairs at once.
void CellCheckerboard::ReserveEffects() const {
  if (floatingText) floatingText->Reserve(3);
  if (!ShowEffect || !cellCtrller) return;
  for (const auto& [path, count] : {std::pair{"Art/Effect/PFB/LinkLine", 4},
                                    {"Art/Effect/PFB/HintLine", 2},
                                    {"Art/Effect/PFB/act_clear", 8},
                                    {"Art/Effect/PFB/act_clear10", 4},
                                    {"Art/Effect/PFB/act_clear20", 4},
                                    {"Art/Effect/PFB/act_bomb", 2}})
    SceneObjectPool::Reserve(path, count);
}

Ref<Node> CellCheckerboard::PlayEffect(const std::string& path, Vec2 position) {
  // Empty when effects are off, the cell view is missing or the pool gives nothing, so a caller
  // must test the result before using it.
  auto effect = ShowEffect && cellCtrller ? SceneObjectPool::Allocate(path, effectLayer) : nullptr;
  if (!effect) return {};
  effect->SetPosition(position);
  effect->SetScale(cellCtrller->UIScale());
  return effect;
}

void CellCheckerboard::PlayLinkLightingEffect(const std::vector<Vec2>& corners, bool onlyShowLighting) {
  if (!onlyShowLighting && IsMySelf()) UISound::PlayOneShot("Art/Sound/Link");
  // The list is tested before corners[0] is read, as an empty one has no first corner.
  const auto line =
      corners.empty()
          ? nullptr
          : PlayEffect(onlyShowLighting ? "Art/Effect/PFB/HintLine" : "Art/Effect/PFB/LinkLine", corners[0]);
  if (!line) return;
  line->Set("tier", ComboTier());
  line->GetComponent<Polyline>()->SetPoints(corners);
}

void CellCheckerboard::PlayClearEffect(Vec2 position) {
  // One entry for each value of ComboTier: a combo of 9 gives 0, 10 to 19 give 1, and 20 or more
  // gives 2. Raising the tier's limit needs another entry here.
  constexpr const char* effects[] = {"Art/Effect/PFB/act_clear", "Art/Effect/PFB/act_clear10",
                                     "Art/Effect/PFB/act_clear20"};
  PlayEffect(effects[ComboTier()], position);
}

void CellCheckerboard::PlayClearEffect(const LineCell& cell) {
  if (const auto position = cellCtrller ? cellCtrller->GetCellPosition(cell.LinePoint()) : std::nullopt)
    PlayClearEffect(*position);
}

void CellCheckerboard::PlayBombEffect(Vec2 position) { PlayEffect("Art/Effect/PFB/act_bomb", position); }

void CellCheckerboard::ShowBlackMask(bool show, int32_t duration) {
  if (!sightBlockMask) return;
  sightBlockMask->SetActive(show);
  // Shown with a duration of 0 or less, the mask has no timer and stays until a call hides it.
  if (!show || duration <= 0) return m_sightBlockTimer.Stop();
  // A block that comes during another adds to its end. One of 3000 ms at second 10 ends at 13; a
  // further 2000 ms at second 11 moves the end to 15, so the timer is set to 4000 ms.
  m_sightReturnsAt = (m_sightBlockTimer.Active() ? m_sightReturnsAt : Frame::Time()) + duration / 1000.0;
  m_sightBlockTimer.After(std::llround((m_sightReturnsAt - Frame::Time()) * 1000), this,
                          [this] { sightBlockMask->SetActive(false); });
}

void CellCheckerboard::JinShouCountdown(double durationMs) {
  if (jinshouCountDown) jinshouCountDown->Show(durationMs);
}

bool MyCellCheckerboard::TakesTapsIn(int32_t stateId) const {
  using namespace PVPFightStateId;
  // Names the states that take taps, so a state added later takes none until it is listed here.
  return stateId == RelaxedBattlingState || stateId == SeriousBattlingState || stateId == LastStandSpawnReadyState ||
         stateId == LastStandSpawnState;
}

bool PVECellCheckerboard::TakesTapsIn(int32_t stateId) const {
  using namespace PVEFightStateId;
  // The other way round from the board above: it names the states that refuse taps, so a state
  // added later takes them.
  return stateId != ReadyBattleState && stateId != BattleendState && stateId != BattlePreSettleState;
}

}  // namespace client
