// A fight's boards: links and their prediction, changes of board, and stalemates.

#include "appcore/fight/BaseFightController.h"
#include "appcore/live/LiveController.h"
#include "common/core/Numbers.h"
#include "common/core/log/Logger.h"
#include "models/board/LineGridConfig.h"
#include "models/data/boards/LineCellDefine.h"

namespace appcore {

namespace {

// Lets the board settle before a stalemate is reported.
constexpr int64_t StalemateReportDelay = 3000;

}  // namespace

// The synchronizer registers its handlers with itself as their owner, so StopBoards has to take
// them off with a call of its own, UnInit.
void BaseFightController::StartBoards() {
  Handle(&BaseFightController::HandleConnectLineCellRspMsg);
  Handle(&BaseFightController::HandleNotifyConnectLineCellMsg);
  Handle(&BaseFightController::HandleNotifyChangeChessboardMsg);
  Relay<NotifyLineCellsDestroyedMsg>(OnNotifyLineCellsDestroyed, std::identity());
  m_synchronizer.Init();
}

void BaseFightController::StopBoards() {
  // The timer goes first, so that a stalemate report still waiting cannot go out for boards that
  // are being taken down.
  m_stalemateReporterTimer.Stop();
  m_synchronizer.UnInit();
  m_myBoard.Reset();
  m_lineGrids.clear();
  // The map is emptied before the boards in it are let go, so code that runs during their
  // destruction finds no board here.
  std::exchange(m_boards, {}).clear();
}

Shared<LineGrid> BaseFightController::LineGridOf(int32_t side) const {
  return m_boards.contains(side) ? m_boards.at(side)->Grid() : nullptr;
}

// Differs from LineGridOf only for a predicted board, where it gives the front buffer instead of
// the original.
Shared<LineGrid> BaseFightController::ShownLineGridOf(int32_t side) const {
  return m_boards.contains(side) ? m_boards.at(side)->Shown() : nullptr;
}

// Serves both a first board and a replacement. Only a board of the player's own union can be
// predicted, and only while the client's config allows it; m_myLineGrid is the original, not the
// front buffer.
void BaseFightController::AddBoard(int32_t side, const Shared<LineGrid>& lineGrid, const LineGridConfig& layout) {
  const bool predicted = IsMyUnion(side) && LiveController::Instance().ClientConfig.EnabledAdvancePresent;
  const Shared<FightBoard> board = m_boards[side] = New<FightBoard>(lineGrid, layout, predicted);
  m_lineGrids[side] = lineGrid;
  // The original grid is watched, so stalemates are judged on what the server has confirmed and
  // not on predicted links.
  m_whileStarted.Add(lineGrid->OnDestroyableCellCountChanged, this,
                     &BaseFightController::OnDestroyableCellCountChanged);
  if (!IsMyUnion(side)) return;
  m_myBoard = board;
  m_myLineGrid = lineGrid;
  // Records hold nothing but cell ids. One left from an earlier board could match a link on this
  // one and swallow its notice.
  m_predictedLinks.clear();
}

void BaseFightController::HandleNotifyChangeChessboardMsg(const NotifyChangeChessboardMsg& message) {
  const int32_t side = message.Union;
  if (!m_boards.contains(side)) return;
  // This throws before anything has been changed, so a malformed board leaves the old one in play.
  FightBoard::Validate(*message.LineGrid);
  const Shared<LineGridConfig> layout = FightBoard::LoadLayout(*m_lineGridFileDefine, message.LayoutIndex);

  // The server has moved on, whatever becomes of a screen.
  TryAndLog([&] { OnNotifyBeforeChangeChessboard(*this, side, ShownLineGridOf(side)); });
  // m_lineGrids still holds the old grid at this point; AddBoard overwrites the entry.
  m_lineGrids.at(side)->OnDestroyableCellCountChanged.Remove(this);
  m_boards.extract(side);  // before the new board comes, which may use the same sync ids
  AddBoard(side, message.LineGrid, *layout);
  OnNotifyAfterChangeChessboard(*this, side, ShownLineGridOf(side));
}

int32_t BaseFightController::ConnectLineCell(const LineCell& startCell, const LineCell& endCell) {
  const EntityIdPair link{startCell.Id(), endCell.Id()};
  const int32_t code = SendRequest(ConnectLineCellReqMsg{link.StartCellId, link.EndCellId});
  // The link is played early only after the request has gone out and only when there is a front
  // buffer. On any other code the board stays as it was, and the caller gets the code.
  if (code == EC::Success && MyLineGridFrontBuff()) PredictLink(link);
  return code;
}

// Plays the link on the front buffer alone. The original changes when the server's updates arrive,
// and MirrorChange then carries them over to the same cells.
void BaseFightController::PredictLink(EntityIdPair link) {
  const Shared<LineGrid> board = MyLineGridFrontBuff();
  const Shared<LineCell> start = board->GetCell(link.StartCellId), end = board->GetCell(link.EndCellId);
  if (!start || !end) return;
  const Shared<LineCellDefine> define = start->Define();
  LinkChecker::Corners corners;
  // The start cell's define decides whether a link may be predicted. The check also fills in the
  // corners of the path, which the screens need below.
  if (!define || !define->EnabledAdvancePresent || !LinkChecker::Check(*board, start, end, corners)) return;

  start->Injure(1, false, false);
  end->Injure(1, false, false);
  if (!board->ConnectLineCells(m_myContext->UserId(), *start, *end)) return;

  // Recorded only once the link has been made. HandleNotifyConnectLineCellMsg looks for this
  // record, so that the same link is not shown a second time.
  m_predictedLinks.push_back(link);
  PredictCombo();
  OnConnectLineCell(*this, EC::Success);
  OnNotifyConnectLineCell(*this, m_myContext->Union(), m_myContext->UserId(), corners, start, end);
}

void BaseFightController::PredictCombo() {
  IFightContext& me = *m_myContext;
  const DateTime now = DateTime::Now();
  // The old deadline is read here, before it is renewed below. With a count of 2, a link made in
  // time, or exactly at the deadline, gives 3; a later one gives 0, so the first link of a series
  // counts as 0.
  me.ComboCount.Set(now <= me.ComboDeadline() ? TruncateToInt(me.ComboCount() + 1.0) : 0);
  me.MaxComboCount.Set(std::max(me.MaxComboCount(), me.ComboCount()));
  // Each predicted link starts the countdown afresh. With 5 seconds, a link at second 10 sets the
  // deadline to 15: one at 15 goes on with the combo, one at 16 starts again.
  me.ComboDeadline.Set(now + TimeSpan::FromSeconds(m_chessboardDefine->ComboCountDownSecond));
}

bool BaseFightController::TakePredictedLink(EntityIdPair link) { return std::erase(m_predictedLinks, link) > 0; }

void BaseFightController::HandleConnectLineCellRspMsg(const ConnectLineCellRspMsg& message) {
  // A listener that throws is logged, so it cannot keep a refused link from being taken back
  // below.
  TryAndLog([&] { OnConnectLineCell(*this, message.ErrorCode); });
  if (message.ErrorCode == EC::Success || !m_myBoard) return;
  // The record must go too, or it would swallow the notice if the same link were made later. Each
  // cell is then copied afresh from the original to the front buffer.
  TakePredictedLink({message.StartCellId, message.EndCellId});
  m_myBoard->RollBack(message.StartCellId);
  m_myBoard->RollBack(message.EndCellId);
}

// Only tells the screens of the link; it does not change the cells itself.
void BaseFightController::HandleNotifyConnectLineCellMsg(const NotifyConnectLineCellMsg& message) {
  const Shared<LineGrid> board = LineGridOf(message.Union);
  if (!board) return;
  const Shared<LineCell> start = board->GetCell(message.StartCellId), end = board->GetCell(message.EndCellId);
  if (!start || !end) return;
  // The operator is tested first, so a link by someone else with the same ids cannot use up the
  // player's record. A link of the player's own that was not predicted goes on to the event.
  if (message.OperatorId == m_myContext->UserId() && TakePredictedLink({start->Id(), end->Id()})) return;
  OnNotifyConnectLineCell(*this, message.Union, message.OperatorId, message.Path, start, end);
}

// Runs the stalemate test with the present count, for callers that have reason to test although no
// count has changed.
void BaseFightController::RecheckMyLineGrid() {
  if (m_myLineGrid) OnDestroyableCellCountChanged(*m_myLineGrid, m_myLineGrid->DestroyableCellsCount());
}

// An odd count is a pair half gone. The search for a move is the costly test, so it comes last.
void BaseFightController::OnDestroyableCellCountChanged(LineGrid& lineGrid, int32_t count) {
  DoOnDestroyableCellCountChanged();
  // A count of 7 stops at the parity test and 0 at the next, while 8 goes on. Boards of other
  // unions report here as well, so the grid is compared before the search.
  if (count % 2 == 0 && count > 0 && m_myLineGrid == &lineGrid && lineGrid.IsStalemate())
    m_stalemateReporterTimer.After(StalemateReportDelay, this, &BaseFightController::OnStalemateReporterTimerTick);
}

void BaseFightController::OnStalemateReporterTimerTick() {
  // The flag holds back only the report to the server; the controller's own reaction follows in
  // either case.
  if (!m_systemAutoChongLie) SendRequest(ReportStalemateMsg{m_myContext->Union()});
  DoDetectedMyGridIsStalemate();
}

}  // namespace appcore
