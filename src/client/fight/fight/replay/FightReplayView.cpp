/*
 * Replays a recorded fight by applying its records, tick by tick, to copies of the recorded
 * boards. The view follows a player only while it is open; OnTick hands each record to a handler
 * that changes the shared grids and contexts or tells the boards directly. The order of records
 * matters: the players' entry fills m_fightContexts, the board set-up needs those to fill
 * m_lineGrids and m_cellCheckerboards, and later handlers look there and pass over what they do
 * not find. CleanBoard empties all of it.
 */
#include "client/fight/fight/replay/FightReplayView.h"

#include "appcore/account/PlayerManager.h"
#include "client/fight/fight/FightTexts.h"
#include "client/fight/settlement/views/ResultRoads.h"
#include "client/ui/Views.h"
#include "models/data/boards/LineGridFileDefine.h"
#include "models/fight/context/LastStandModeFightContext.h"
#include "views/Fight.h"

namespace client {

COMPONENT(FightReplayView, playMultiple, myCheckerboard, myTargetPlayerNickname, _boardListRect, skillFireRecordList,
          skillFireRecordScroll, playStatusBtn, OnPlayBtnClick, OnClickIncSpeed, OnClickDecSpeed);

namespace {

// The results stand below the replay, and open it so.
[[maybe_unused]] const bool replayRoadInstalled = InstallReplayRoad([](const Shared<FightReplayPlayer>& player) {
  const Ref<FightReplayView> view = UIViewManager::ShowView<FightReplayView>();
  // It does not matter whether the view has finished opening by now: SetPlayer follows at once in
  // an open view, and otherwise keeps the player until DoOpenComplete follows it.
  if (view) view->SetPlayer(player);
  return Ref<UIBaseView>(view);
});

}  // namespace

// Another replay in place of one that plays starts from a clean view.
void FightReplayView::SetPlayer(const Shared<FightReplayPlayer>& replayPlayer) {
  if (m_player == replayPlayer) return;
  // Must run while m_player is still the old player, since Unfollow stops the one it finds there.
  if (m_opened) Unfollow();
  m_player = replayPlayer;
  if (m_opened) Follow();
}

void FightReplayView::DoOpenComplete() {
  UIBaseView::DoOpenComplete();
  m_opened = true;
  Follow();
}

void FightReplayView::DoCloseStart() {
  // Lowered first, so that a player set while the view closes is not followed. Unfollow then comes
  // before the reset, as it needs the player in order to stop it.
  m_opened = false;
  Unfollow();
  m_player.Reset();
  UIBaseView::DoCloseStart();
}

void FightReplayView::Follow() {
  if (!m_player) return;
  m_whileFollowed.Add(m_player->OnPlayMultipleChanged, this, &FightReplayView::OnPlayMultipleChanged);
  m_whileFollowed.Add(m_player->OnTick, this, &FightReplayView::OnTick);
  // The event tells only of changes, so the present speed is written once here.
  OnPlayMultipleChanged(m_player->PlayMultiple());
  // The button is set silently and its handler called by hand, so that play starts exactly once
  // whatever state the button was left in. The subscriptions above come first, so that no early
  // tick is missed.
  playStatusBtn->SetIsOnWithoutNotify(true);
  OnPlayBtnClick(true);
}

void FightReplayView::Unfollow() {
  // Runs even without a player, so that boards and grids are released in either case.
  CleanBoard();
  if (!m_player) return;
  m_player->Stop();
  m_whileFollowed.Clear();
}

void FightReplayView::OnPlayBtnClick(bool isOn) {
  if (!m_player) return;
  // A pause leaves the boards as they are, and the next play carries on from them.
  if (!isOn) return m_player->Pause();
  // A replay that has ended, or never begun, starts again from its first record.
  if (m_player->Status() == ReplayPlayerStatus::Stoped) CleanBoard();
  m_player->Play();
}

void FightReplayView::OnClickIncSpeed() {
  if (m_player) m_player->IncSpeed();
}

void FightReplayView::OnClickDecSpeed() {
  if (m_player) m_player->DecSpeed();
}

void FightReplayView::OnPlayMultipleChanged(int32_t multiple) { playMultiple->SetText(Format("x{0}", multiple)); }

void FightReplayView::OnClickOthersBoard(CellCheckerboard& checkerboard, const Shared<IFightContext>& fightContext) {
  // The main board is bound to the same grid as the small one, not to a copy, so later records
  // reach both. A context of another kind, or a board without a grid, changes nothing.
  if (const auto context = fightContext.As<PVPFightContext>(); context && checkerboard.LineGrid())
    SetMainBoard(context, checkerboard.LineGrid());
}

void FightReplayView::OnTick(const ReplayRecord& record) {
  switch (record.RecordType) {
    case ReplayRecordType::PlayerEnterGame:
      return OnPlayerEnterGame(record);
    case ReplayRecordType::InitChessboard:
      return OnInitChessboard(record);
    case ReplayRecordType::FightStart:
      return OnFightStart();
    case ReplayRecordType::CellDestroyed:
      return OnCellDestroyed(record.GridCellDestroyedInfo);
    case ReplayRecordType::CellReborn:
      return OnCellReborn(record.GridCellReBornInfo);
    case ReplayRecordType::ConnectLineCell:
      return OnConnectLineCell(record.ConnectLineCellRecord);
    case ReplayRecordType::FireSkill:
      return OnFireSkill(record.FireSkillRecord);
    case ReplayRecordType::FireSkillZhaDan:
      return OnFireSkillZhaDan(record.FireSkillZhaDanRecord);
    case ReplayRecordType::GridCellPosChanged:
      return OnGridCellPosChanged(record.GridCellPosChangedInfo);
    case ReplayRecordType::BattleOver:
      return OnBattleOver();
  }
}

void FightReplayView::OnPlayerEnterGame(const ReplayRecord& record) {
  CleanBoard();
  _gameMode = record.Mode;
  _gameType = record.GameType;
  _gridFileDefine = DefineManager::Instance().GetDefine<LineGridFileDefine>(record.LineGridFileDefineName);
  const auto addNew = [this](const auto& contexts) {
    for (const auto& context : contexts) {
      // The first context of a user stays; a repeated user id is passed over.
      if (context && !m_fightContexts.Find(context->UserId())) m_fightContexts.Add(context->UserId(), context);
    }
  };
  if (record.Mode == GameMode::LastStand)
    addNew(record.LastStandModeFightContexts);
  else
    addNew(record.PVPFightContexts);
}

// All the players of a union share one copy of its board, so that each record changes what all of them show. A later
// board of the union takes the place of the earlier one, on every board view that showed it.
void FightReplayView::OnInitChessboard(const ReplayRecord& record) {
  if (!record.LineGrid || !_gridFileDefine) return;
  // Working on a copy leaves the record as it was for another run. Later records find the grid and
  // its cells by their ids, so the copy must answer to the recorded ones.
  const Shared<LineGrid> grid = record.LineGrid->Clone(UseSeedAsUniqueIdGenerator);
  const bool mainBoardShowsIt = MainBoardShows(record.Union);
  for (const auto& [userId, context] : m_fightContexts) {
    if (context->Union() != record.Union) continue;
    // The contexts outlive a single board, so the counts reached on an earlier board must not
    // carry over to this one.
    context->ComboCount.Set(0);
    context->MaxComboCount.Set(0);
    Ref<OthersCellCheckerboard>& board = m_cellCheckerboards[userId];
    // A user who already has a board keeps it and its place in the list; it is only released from
    // the earlier grid. A new one comes from AddBoard, already released.
    if (board) {
      board->UnInit();
    } else {
      board = &AddBoard();
    }
    board->Init(_gameMode, context, grid, _gridFileDefine);
    board->OnClickOthersCheckerboardEvent.Add(this, &FightReplayView::OnClickOthersBoard);
  }
  if (mainBoardShowsIt) SetMainBoard(myCheckerboard->FightContext().As<PVPFightContext>(), grid);
  // The earlier grid is destroyed last, when the small boards and the main board have moved to the
  // new one. For the first board of a union there is nothing to destroy.
  if (const auto replaced = std::exchange(m_lineGrids[record.Union], grid)) replaced->Destroy();
}

// The viewer's own board comes first, where they fought.
void FightReplayView::OnFightStart() {
  const auto me = ContextOf(PlayerManager::MyUserId());
  const auto grid = me ? m_lineGrids.find(me->Union()) : m_lineGrids.end();
  // A viewer who did not take part, or whose union has no board, leaves the main board as it is; a
  // tap on a small board can still fill it.
  if (grid != m_lineGrids.end()) SetMainBoard(me, grid->second);
}

void FightReplayView::OnCellDestroyed(const GridCellDestroyedRecord& record) {
  const auto grid = GridWithId(record.LineGridId);
  const auto cell = grid ? grid->GetCell(record.DestroyedCellId) : nullptr;
  if (!cell) return;
  // The cell belongs to the grid that the union's boards share, so one change serves them all.
  cell->HP.Set(0);
  cell->State.Set(LineCellState::Destroyed);
}

void FightReplayView::OnCellReborn(const GridCellReBornRecord& record) {
  const auto grid = record.LineCell ? GridWithId(record.LineGridId) : nullptr;
  // The recorded state is copied into the existing cell instead of replacing it, so that whatever
  // is bound to that cell stays bound.
  if (const auto cell = grid ? grid->GetCell(record.LineCell->Id()) : nullptr) record.LineCell->CopyPropertiesTo(*cell);
}

void FightReplayView::OnConnectLineCell(const ConnectCellRecord& record) {
  if (const auto context = ContextOf(record.OperatorId)) {
    // The counts are set before the boards are told of the connection, so that they find the new
    // values if they read the context.
    context->ComboCount.Set(record.Combo);
    context->MaxComboCount.Set(record.MaxCombo);
  }
  const auto grid = m_lineGrids.find(record.Union);
  if (grid == m_lineGrids.end()) return;
  const auto start = grid->second->GetCell(record.StartCellId), end = grid->second->GetCell(record.EndCellId);
  if (!start || !end) return;
  // The shared grid is changed once, here. The loop below only tells the views, so it must not
  // connect the cells again for each board.
  grid->second->ConnectLineCells(record.OperatorId, *start, *end);
  for (const auto& [userId, board] : m_cellCheckerboards) {
    // Boards of the other unions are told too, and receive the union to tell whose connection it
    // is. The main board is told only when it shows that side.
    if (board) board->DoConnectLineCells(record.Union, record.OperatorId, record.Path, start, end);
  }
  if (MainBoardShows(record.Union))
    myCheckerboard->DoConnectLineCells(record.Union, record.OperatorId, record.Path, start, end);
}

void FightReplayView::OnFireSkill(const FireSkillRecord& record) {
  const auto attacker = ContextOf(record.Attacker), target = ContextOf(record.Target);
  if (!attacker || !target) return;
  Label& line = skillFireRecordList.GetPoolObj();
  line.SetText(record.Attacker == record.Target
                   ? Language::FireSkillOnSelf(attacker->Nickname(), record.SkillName)
                   : Language::FireSkillOnOthers(attacker->Nickname(), target->Nickname(), record.SkillName));
  // A pooled line may come back at an old place in the list, so it is moved to the end to keep the
  // lines in the order of the skills.
  line.GetNode().SetAsLastSibling();
  GetNode().Set("skillLines", skillFireRecordList.Count());
  // Scrolling is put off until after this call, so that the new line can take its place in the
  // list first.
  CallAfter(0, [this] { skillFireRecordScroll->SetVerticalPosition(0); });
}

// A bomb clears its pair without a line: only the small boards show it go.
void FightReplayView::OnFireSkillZhaDan(const ZhaDanSkillRecord& record) {
  const auto target = ContextOf(record.TargetUserId);
  const auto grid = target ? m_lineGrids.find(target->Union()) : m_lineGrids.end();
  if (grid == m_lineGrids.end()) return;
  const auto start = grid->second->GetCell(record.StartPoint), end = grid->second->GetCell(record.EndPoint);
  if (!start || !end) return;
  grid->second->ConnectLineCells(record.OperatorId, *start, *end);
  // Set before the boards are refreshed below, since their refresh concerns these very counts.
  target->ComboCount.Set(record.Combo);
  target->MaxComboCount.Set(record.MaxCombo);
  for (const auto& [userId, board] : m_cellCheckerboards) {
    if (board && board->FightContext() && board->FightContext()->Union() == record.Union)
      board->UpdateComboInfoAndTotalValidCellsCount(userId == record.TargetUserId, end->Id());
  }
}

// Each swap of a batch is announced too, as the running fight announces it, so that every board view follows.
void FightReplayView::OnGridCellPosChanged(const GridCellPosChangedRecord& record) {
  const auto grid = m_lineGrids.find(record.Union);
  if (grid == m_lineGrids.end()) return;
  // A batch, when there is one, takes precedence; the single exchange is read only when the batch
  // is empty.
  if (!record.ExchangesInfo.empty()) {
    grid->second->BatchExchangePosition(record.ExchangesInfo, true, true);
  } else {
    grid->second->ExchangePosition(record.ExchangeInfo, true);
  }
}

void FightReplayView::OnBattleOver() {
  HintUtility::ShowHint(Language::BattleReplayCompelete());
  // Set silently, because the button's handler would otherwise ask the finished player to pause.
  // The boards keep the final position until play is pressed again.
  playStatusBtn->SetIsOnWithoutNotify(false);
}

void FightReplayView::SetMainBoard(const Shared<PVPFightContext>& fightContext, const Shared<LineGrid>& lineGrid) {
  myCheckerboard->UnInit();
  // Called with nulls, this only clears the main board, which is how CleanBoard uses it. The old
  // binding is already gone by then, so a missing part leaves an empty board and no name.
  if (!fightContext || !lineGrid || !_gridFileDefine) return myTargetPlayerNickname->SetText("");
  myCheckerboard->Init(fightContext, lineGrid, false, false, GameType::PVP, _gridFileDefine);
  myTargetPlayerNickname->SetText(fightContext->Nickname());
}

OthersCellCheckerboard& FightReplayView::AddBoard() {
  OthersCellCheckerboard& board = _boardListRect.GetPoolObj();
  // A board from the pool may still be bound to an earlier fight, so it is released before use.
  board.UnInit();
  board.GetNode().SetAsLastSibling();
  return board;
}

void FightReplayView::CleanBoard() {
  SetMainBoard(nullptr, nullptr);
  // The click handler and the binding are taken off before the boards return to the pool, so that
  // a board used again does not bring them along.
  for (const auto& board : _boardListRect.DisplayItems()) {
    board->OnClickOthersCheckerboardEvent.Remove(this);
    board->UnInit();
  }
  _boardListRect.CleanPool();
  skillFireRecordList.CleanPool();
  GetNode().Set("skillLines", 0);
  m_cellCheckerboards.clear();
  m_fightContexts.clear();
  // The grids go last, when no board is bound to them any more.
  ForgetGrids();
}

void FightReplayView::ForgetGrids() {
  for (const auto& [side, grid] : std::exchange(m_lineGrids, {})) grid->Destroy();
}

Shared<LineGrid> FightReplayView::GridWithId(int64_t lineGridId) const {
  // Entries are read without a test, so the map must hold no empty ones. That is why the handlers
  // look a union up with find: operator[] would add an empty entry for an unknown union.
  for (const auto& [side, grid] : m_lineGrids) {
    if (grid->Id() == lineGridId) return grid;
  }
  return nullptr;
}

Shared<PVPFightContext> FightReplayView::ContextOf(int32_t userId) const {
  const auto* found = m_fightContexts.Find(userId);
  return found ? *found : nullptr;
}

bool FightReplayView::MainBoardShows(int32_t side) const {
  // Without a context the main board shows no side, so the answer is false for any union.
  const auto& context = myCheckerboard->FightContext();
  return context && context->Union() == side;
}

}  // namespace client
