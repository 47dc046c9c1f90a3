/*
 * Lets a player go on watching a fight after their own part in it. DoOpenStart empties the boards
 * and hooks the fight manager, then DoOpenComplete hooks the controller and hands over to OnReady,
 * which gives out the boards and replays the current state. From then on the controller's events
 * drive the clock and swap grids. Leaving, by button or after the final settlement, asks the
 * controller to quit, and the manager's notice then closes the view.
 */
#include "appcore/account/PlayerManager.h"
#include "appcore/fight/FightManager.h"
#include "appcore/fight/modes/TraditionalPVPFightController.h"
#include "client/fight/fight/FightTexts.h"
#include "client/fight/fight/board/OthersCellCheckerboard.h"
#include "client/fight/fight/hud/Countdowns.h"
#include "client/fight/fight/hud/StandingPanels.h"
#include "client/fight/fight/views/BaseLineFightView.h"
#include "client/fight/fight/views/LinePVPFightView.h"
#include "client/fight/settlement/views/ResultRoads.h"
#include "client/screens/chat/ChatChannelLists.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "common/core/Numbers.h"
#include "models/general/TimeSpanExtensions.h"
#include "views/Fight.h"

namespace client {

// What a player whose own part in a race is over watches: one of the others large, and all of them small. It asks the
// server for nothing but the quit, and follows the boards that the running fight keeps in step.
class UISpectateView : public BaseLineFightView {
 public:
  void SetData(TimeSpan span) {
    spentTime->SetText(Language::SpectatorSpentTime(TimeSpanExtensions::ToStringWithUnit(span, true)));
  }

 private:
  void DoResetOpening() override {
    BaseLineFightView::DoResetOpening();
    m_remainSeconds = 0;
    currentSpectatedPlayer->SetText("");
  }

  void DoOpenStart() override {
    BaseLineFightView::DoOpenStart();
    // The base has just put up the dark mask of a fight about to start. This one is already
    // running, so the mask comes off again, and the call has to follow the base's.
    fightReadyCountdown->ShowBlackMask(false);
    m_countDownTimer.Stop();
    for (const auto& board : othersCheckerboard) {
      board->UnInit();
      board->SetActive(false);
    }
    WhileOpen(FightManager::Instance().OnBeforeNotifyQuitFight, this, [this] { Close(); });
    WhileOpen(FightManager::Instance().OnNotifyPVPFightSettleMsg, this, &UISpectateView::OnSettlement);
    if (const auto& controller = Controller())
      scoreDivisionInfo->SetData(controller->Map()->GameMode, *PlayerManager::MyStanding());
  }

  void DoOpenComplete() override {
    BaseLineFightView::DoOpenComplete();
    const auto controller = Controller();
    // The base's DoOpenStart put up the loading cover. OnStateChanged normally takes it down, but
    // without a controller nothing leads there, so it has to happen here.
    if (!controller) return Waiting::HideLoading();
    WhileOpen(controller->OnQuit, this, [](int32_t errorCode) { ToastUnlessSuccess(errorCode); });
    WhileOpen(controller->OnFirePropsSkillRsp, this,
              [](const Shared<BasePropsSkill>&, int32_t, int32_t errorCode) { ToastUnlessSuccess(errorCode); });
    WhileOpen(controller->OnNotifyNoAnyCellCanConnect, this, [](IFightController& fight) {
      if (fight.Map()->IsPropsMode) HintUtility::ShowHint(Language::SuggestUseChongLieProps());
    });
    WhileOpen(controller->OnNotifyStateChanged, this, &UISpectateView::OnStateChanged);
    WhileOpen(controller->OnNotifyBeforeChangeChessboard, this, &UISpectateView::OnBeforeChangeChessboard);
    WhileOpen(controller->OnNotifyAfterChangeChessboard, this, &UISpectateView::OnAfterChangeChessboard);
    // The fight is ready already: its view below has its boards up.
    OnReady(*controller);
    spectatorChat->Init();
  }

  void DoCloseStart() override {
    spectatorChat->UnInit();
    m_countDownTimer.Stop();
    myCheckerboard->UnInit();
    for (const auto& board : othersCheckerboard) {
      board->OnClickOthersCheckerboardEvent.Remove(this);
      board->UnInit();
    }
    m_cellCheckerboards.clear();
    BaseLineFightView::DoCloseStart();
  }

  static const Shared<Player>& MyPlayer() { return PlayerManager::MyPlayer(); }

  // The others in the order of the fight's players, each on a small board, and the first of them on the large one too.
  void OnReady(IFightController& controller) {
    // Counts the boards handed out, not the players passed over. With players 7, 8 and 9, where 7
    // is the watcher, 8 gets board 0 and the large one, and 9 gets board 1. Once the boards run
    // out, the remaining players are not shown.
    size_t index = 0;
    for (const auto& [userId, context] : controller.Contexts()) {
      const auto grid = controller.LineGrids().find(context->Union());
      if (grid == controller.LineGrids().end() || userId == PlayerManager::MyUserId()) continue;
      if (index >= othersCheckerboard.size()) break;
      if (index == 0) SetMainBoard(context, grid->second);
      const Ref<OthersCellCheckerboard>& board = othersCheckerboard[index++];
      board->SetActive(true);
      board->Init(controller.Map()->GameMode, context, grid->second, controller.LineGridFileDefine());
      board->OnClickOthersCheckerboardEvent.Add(this, &UISpectateView::OnClickOthersBoard);
      m_cellCheckerboards[userId] = board;
    }
    // The state was entered before this view subscribed, so it is passed as both old and new, to
    // start the clock and take down the loading cover at once.
    OnStateChanged(controller, controller.StateId(), controller.StateId());
  }

  // Puts one player on the large board: on opening, on a click and when their grid is replaced. It
  // needs a running fight, as Controller() is followed unconditionally. The two flags are the
  // reverse of those InitMyCheckerboard passes for the player's own board.
  void SetMainBoard(const Shared<IFightContext>& context, const Shared<LineGrid>& grid) {
    myCheckerboard->UnInit();
    myCheckerboard->Init(context, grid, false, true, GameType::PVP, Controller()->LineGridFileDefine());
    if (const auto player = context.As<PVPFightContext>()) currentSpectatedPlayer->SetText(player->Nickname());
  }

  void OnClickOthersBoard(CellCheckerboard&, const Shared<IFightContext>& context) {
    const auto& controller = Controller();
    if (!controller || !context) return;
    const auto grid = controller->LineGrids().find(context->Union());
    if (grid != controller->LineGrids().end()) SetMainBoard(context, grid->second);
  }

  // Each change first puts the clock away, and only the two battling states bring it back. State 0
  // returns before HideLoading, so the loading cover stays until another state comes.
  void OnStateChanged(IFightController& controller, int32_t /*oldStateId*/, int32_t newStateId) {
    m_remainSeconds = 0;
    endCountdownClock->SetActive(false);
    m_countDownTimer.Stop();
    if (newStateId == 0) return;
    Waiting::HideLoading();
    if (newStateId == PVPFightStateId::RelaxedBattlingState || newStateId == PVPFightStateId::SeriousBattlingState) {
      endCountdownClock->SetActive(true);
      // The empty text makes the first tick write even when it comes to 0 seconds, which
      // m_remainSeconds already holds.
      endCountdownText->SetText("");
      m_countDownTimer.Every(100, this, [this, fight = Share(&controller)] { OnCountdownTick(*fight); });
    } else if (newStateId == PVPFightStateId::BattleendState) {
      UISound::PlayOneShot(endSound);
    }
  }

  void OnCountdownTick(IFightController& controller) {
    // The relaxed phase still has the serious one ahead, so that one's full length is added and
    // the clock runs on to the end of the battle without a jump. With 30000 ms left of the relaxed
    // phase and 60000 ms of the serious one it shows 1:30. Once the serious phase begins,
    // RemainingTime alone gives 1:00.
    const int64_t afterwards =
        controller.StateId() == PVPFightStateId::RelaxedBattlingState ? controller.SeriousBattleStateDuration() : 0;
    const int32_t seconds = RoundToInt(static_cast<double>(controller.RemainingTime() + afterwards) / 1000);
    if (seconds == m_remainSeconds && !endCountdownText->Text().empty()) return;
    m_remainSeconds = seconds;
    endCountdownText->SetText(TimeSpan::FromSeconds(seconds).ToString("m:ss"));
  }

  // Takes a union's small boards off the old grid before it is replaced; OnAfterChangeChessboard
  // sets them up on the new one. Team mates share a union, so several boards may match.
  void OnBeforeChangeChessboard(IFightController& controller, int32_t side, const Shared<LineGrid>&) {
    for (const auto& [userId, context] : controller.Contexts()) {
      const auto board = m_cellCheckerboards.find(userId);
      if (context->Union() == side && board != m_cellCheckerboards.end() && board->second) board->second->UnInit();
    }
  }

  void OnAfterChangeChessboard(IFightController& controller, int32_t side, const Shared<LineGrid>& grid) {
    for (const auto& [userId, context] : controller.Contexts()) {
      const auto board = m_cellCheckerboards.find(userId);
      if (context->Union() == side && board != m_cellCheckerboards.end() && board->second)
        board->second->Init(controller.Map()->GameMode, context, grid, controller.LineGridFileDefine());
    }
    // A copy, because SetMainBoard calls UnInit on the board it comes from before using the
    // context.
    const auto watched = myCheckerboard->FightContext();
    if (watched && watched->Union() == side) SetMainBoard(watched, grid);
  }

  // Once the watcher's own final settlement comes, nothing moves any more: the watcher leaves, and the table of all
  // players beneath shows the final places.
  void OnSettlement(const Shared<TraditionalPvpFightResult>& result) {
    const auto& controller = Controller();
    // A target of 0 counts as the watcher's own. Settlements of other players, and ones whose
    // battle has not ended, leave the view open.
    const bool isMine = result->TargetUserId == 0 || result->TargetUserId == PlayerManager::MyUserId();
    if (!controller || !isMine || !result->BattleEnded) return;
    HintUtility::ShowHint(Language::WatchedFightOver());
    ToastUnlessSuccess(controller->Quit());
  }

  void OnClickQuitFight() {
    ConfirmDialogView::Ask(Language::QuitSpectateHint(), this, &UISpectateView::OnClickQuitFightWithoutHint);
  }

  void OnClickQuitFightWithoutHint() {
    // Copied rather than referenced, to keep the fight at hand for the lines after Quit even if
    // the manager lets go of it meanwhile.
    const auto controller = Controller();
    if (!controller) return Close();  // the fight is gone already, and with it all there was to watch
    ToastUnlessSuccess(controller->Quit());
    // The quit's notice closes the view.
    if (controller->MyContext()->BattleEnded()) return;
    // Reached only if the watcher's own context does not count as ended. The latest result is then
    // opened from here, provided this kind of fight keeps one and it has already come.
    if (const auto fight = controller.As<IAllowSpectatorsPvpFightController>(); fight && fight->LatestFightResult())
      LinePVPFightView::ShowFightResult(fight->LatestFightResult());
  }

  Ref<Label> currentSpectatedPlayer;
  Ref<Label> endCountdownText;
  Ref<Node> endCountdownClock;
  Ref<PlayerScoreDivisionInfo> scoreDivisionInfo;
  std::vector<Ref<OthersCellCheckerboard>> othersCheckerboard;
  Ref<Label> spentTime;
  Ref<SpectatorChatMsgList> spectatorChat;  // the talk of the room whose fight this is
  Timer m_countDownTimer;
  int32_t m_remainSeconds = 0;
  std::map<int32_t, Ref<OthersCellCheckerboard>> m_cellCheckerboards;  // by user id
};

COMPONENT(UISpectateView, currentSpectatedPlayer, endCountdownText, endCountdownClock, scoreDivisionInfo,
          othersCheckerboard, spentTime, spectatorChat, OnClickQuitFight);

namespace {

// The results stand below the spectator's view, and open it so.
[[maybe_unused]] const bool spectateRoadInstalled =
    InstallSpectateRoad([](TimeSpan spentTime) { return UIViewManager::ShowFilled<UISpectateView>(spentTime); });

}  // namespace

}  // namespace client
