#pragma once

#include <map>

#include "appcore/fight/BasePropsSkill.h"
#include "appcore/fight/FightTeamsRanking.h"
#include "appcore/fight/board/LineGridSynchronizer.h"
#include "appcore/shell/Manager.h"
#include "models/board/EntityIdPair.h"
#include "models/board/LineGrid.h"
#include "models/board/LinkChecker.h"
#include "models/data/Map.h"
#include "models/data/boards/ChessboardDefine.h"
#include "models/data/boards/LineGridFileDefine.h"
#include "models/fight/FightStateId.h"
#include "models/fight/context/IFightContext.h"
#include "serialisation/fight/BoardMessages.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/fight/SettleMessages.h"

namespace models {
struct IFightSyncData;
}

namespace appcore {

// One running fight as the screens see it: its players, boards, teams and skills, kept in step with the server.
// It is started once, filled by one snapshot, and stopped once. Whatever it has handed out stays safe to touch.
class BaseFightController : public Object {
 public:
  // The event of one of the player's own requests, with its error code.
  template <class... Payload>
  using Answer = Event<BaseFightController&, int32_t, Payload...>;
  template <class... Payload>
  using Notice = Event<BaseFightController&, Payload...>;
  using Context = Shared<IFightContext>;
  using Skill = Shared<BasePropsSkill>;

  // The snapshot is in; `FightDataIsInited` turns true just afterwards.
  Notice<> OnReady;
  Notice<int32_t, int32_t> OnNotifyStateChanged;        // old, new
  Notice<int64_t> OnNotifyStateDurationChanged;         // the remaining time
  Notice<const Context&, bool> OnPlayerCompleteBattle;  // whether the player won
  Answer<> OnQuit;
  Answer<const std::string&> OnUseFightSettleProps;

  // A predicted link raises it twice: with 0 at once, and with the server's code.
  Answer<> OnConnectLineCell;
  // Once for every link of anyone: union, user id, path, start, end.
  Notice<int32_t, int32_t, const LinkChecker::Corners&, const Shared<LineCell>&, const Shared<LineCell>&>
      OnNotifyConnectLineCell;
  Notice<const NotifyLineCellsDestroyedMsg&> OnNotifyLineCellsDestroyed;
  Notice<> OnNotifyNoAnyCellCanConnect;
  // The union, and the board that is shown for it.
  Notice<int32_t, const Shared<LineGrid>&> OnNotifyBeforeChangeChessboard, OnNotifyAfterChangeChessboard;
  Answer<int32_t> OnChangeSubfieldIndex;
  Notice<int32_t, int32_t> OnNotifySubfieldIndexChanged;  // user id, index

  // Not for the skills that the snapshot brings, nor for those that `Stop` destroys.
  Notice<const Skill&> OnNotifySkillAdded, OnNotifySkillRemoved;
  // The skill (empty unless it is the player's), the target player's id, the error code.
  Notice<const Skill&, int32_t, int32_t> OnFirePropsSkillRsp;
  // The owner, then the target: the owner again, unless the skill aims at a player.
  Notice<const Skill&, const Context&, const Context&> OnNotifyFireSkill;

  explicit BaseFightController(Shared<models::Map> map) : m_map(std::move(map)) {}

  void Start();
  void Stop();

  const Shared<models::Map>& Map() const { return m_map; }
  bool FightDataIsInited() const { return m_fightDataIsInited; }
  // A `PVPFightStateId` or a `PVEFightStateId`.
  int32_t StateId() const { return m_stateId; }
  // Milliseconds left in the current state; never negative.
  int64_t RemainingTime() const;
  // In milliseconds.
  int64_t SeriousBattleStateDuration() const { return m_seriousBattleStateDuration; }
  int64_t FightDurationSeconds() const;
  const Shared<models::LineGridFileDefine>& LineGridFileDefine() const { return m_lineGridFileDefine; }
  const Shared<models::ChessboardDefine>& ChessboardDefine() const { return m_chessboardDefine; }

  // By user id, in the order of their unions.
  const OrderedMap<int32_t, Context>& Contexts() const { return m_contexts; }
  const Context& MyContext() const { return m_myContext; }
  bool IsMyUnion(int32_t side) const { return m_myContext && m_myContext->Union() == side; }
  // In the order in which they finished.
  const std::vector<Context>& CompletedBattlePlayers() const { return m_completedBattlePlayers; }
  Context FirstCompletedBattlePlayer() const;
  // The one whose finish the race's final phase began with, as it began: the first to finish, whom its notice names
  // with the time left. Empty when the final phase came with the clock, or was restored.
  const Context& FinalPhaseOpener() const { return m_finalPhaseOpener; }
  // By union.
  const std::map<int32_t, Shared<FightTeam>>& FightTeams() const { return m_fightTeams; }
  FightTeamsRanking& FightTeamsesRanking() { return m_ranking; }

  // The boards as the server has them, by union.
  const std::map<int32_t, Shared<LineGrid>>& LineGrids() const { return m_lineGrids; }
  const Shared<LineGrid>& MyLineGrid() const { return m_myLineGrid; }
  // The player's board with the links that the server has yet to confirm; empty unless prediction is on.
  Shared<LineGrid> MyLineGridFrontBuff() const { return m_myBoard ? m_myBoard->FrontBuff() : nullptr; }
  // Both are empty for a union without a board. The one to show is the front buffer, where there is one.
  Shared<LineGrid> LineGridOf(int32_t side) const;
  Shared<LineGrid> ShownLineGridOf(int32_t side) const;

  // By entity id.
  const std::map<int64_t, Skill>& Skills() const { return m_skills; }
  const std::map<int64_t, Skill>& MyPropsSkills() const { return m_myPropsSkills; }

  // The fight's screen is open: the server answers with the snapshot.
  int32_t ReportReady() { return SendRequest(ReportReadyMsg{}); }
  int32_t ReportStandby() { return SendRequest(ReportStandbyMsg{}); }
  int32_t Quit() { return SendRequest(QuitFightReqMsg{}); }
  int32_t ChangeSubfieldIndex(int32_t index) { return SendRequest(ChangeSubfieldIndexReqMsg{index}); }
  int32_t UseFightResultProps(const std::string& name) { return SendRequest(UseFightSettlePropsReqMsg{name}); }
  // Always asks the server. Where that is allowed, it also plays the link on the front buffer at once.
  int32_t ConnectLineCell(const LineCell& startCell, const LineCell& endCell);

 protected:
  // What a mode listens to from `DoStart` on ends with `Stop`.
  virtual void DoStart() {}
  virtual void DoReady() {}
  virtual void DoStop() {}
  virtual void DoStateChangedMsg(int32_t /*oldStateId*/, const NotifyStateChangedMsg&) {}
  virtual void DoDetectedMyGridIsStalemate() {}
  virtual void DoOnDestroyableCellCountChanged() {}

  template <class Mode, class Message>
  void Handle(void (Mode::*handler)(const Message&)) {
    NetClientServiceManager::Instance().RegisterHandler(static_cast<Mode*>(this), handler);
  }
  // As a manager's: a lambda that takes the message, or nothing.
  template <class Message, class Handler>
  void Handle(Handler handler) {
    NetClientServiceManager::Instance().RegisterHandler<Message>(this, std::move(handler));
  }
  // As a manager's: the message's error code, if it has one, and then the parts, members of the message or functions of
  // it.
  template <class Message, class... Args, class... Parts>
  void Relay(Notice<Args...>& event, Parts... parts) {
    RelayMessage<Message>(static_cast<BaseFightController&>(*this), event, parts...);
  }

  // Throws, and changes nothing, when the snapshot is unsound.
  void DoRestoreSyncData(const IFightSyncData& data);
  void SetRemainingTime(int64_t milliseconds);
  // Once for each player.
  void DoPlayerCompleteBattle(const Context& context, bool win);
  // Looks for a stalemate on the player's board although no piece has come or gone.
  void RecheckMyLineGrid();

  int64_t m_fightStartTimestamp = 0;  // seconds on the server's clock
  bool m_systemAutoChongLie = false;  // the server has shown that it finds stalemates by itself
  Subscriptions m_whileStarted;

 private:
  void HandleNotifyStateChangedMsg(const NotifyStateChangedMsg& message);
  void HandleNotifyStateDurationChangedMsg(const NotifyStateDurationChangedMsg& message);
  void HandleNotifySubfieldIndexChangedMsg(const NotifySubfieldIndexChangedMsg& message);
  void RestoreContexts(std::vector<Context> contexts);

  void StartBoards();
  void StopBoards();
  void AddBoard(int32_t side, const Shared<LineGrid>& lineGrid, const LineGridConfig& layout);
  void HandleNotifyChangeChessboardMsg(const NotifyChangeChessboardMsg& message);
  void PredictLink(EntityIdPair link);
  void PredictCombo();
  bool TakePredictedLink(EntityIdPair link);
  void HandleConnectLineCellRspMsg(const ConnectLineCellRspMsg& message);
  void HandleNotifyConnectLineCellMsg(const NotifyConnectLineCellMsg& message);
  void OnDestroyableCellCountChanged(LineGrid& lineGrid, int32_t count);
  void OnStalemateReporterTimerTick();

  void StartSkills();
  void StopSkills();
  void RestoreSkills(IFightContext& context);
  Skill AddSkill(const Shared<PropsSkillStatus>& status);
  void OnAddSkill(int64_t id, const Shared<PropsSkillStatus>& status);
  void OnRemoveSkill(int64_t id, const Shared<PropsSkillStatus>& status);
  template <class Reaction, class Message, class... Members>
  void RouteToSkill(Members Message::*... members);

  Shared<models::Map> m_map;
  Shared<models::LineGridFileDefine> m_lineGridFileDefine;
  Shared<models::ChessboardDefine> m_chessboardDefine;
  bool m_started = false;
  bool m_fightDataIsInited = false;
  int32_t m_stateId = 0;
  DateTime m_curStateDeadline;
  int64_t m_seriousBattleStateDuration = 0;

  OrderedMap<int32_t, Context> m_contexts;
  Context m_myContext;
  std::vector<Context> m_completedBattlePlayers;
  Context m_finalPhaseOpener;
  std::map<int32_t, Shared<FightTeam>> m_fightTeams;
  FightTeamsRanking m_ranking;

  FightBoards m_boards;
  Ref<FightBoard> m_myBoard;
  std::map<int32_t, Shared<LineGrid>> m_lineGrids;
  Shared<LineGrid> m_myLineGrid;
  LineGridSynchronizer m_synchronizer{m_boards};
  std::vector<EntityIdPair> m_predictedLinks;  // drawn already, and neither confirmed nor refused yet
  Timer m_stalemateReporterTimer;

  std::map<int64_t, Skill> m_skills, m_myPropsSkills;
};

using IFightController = BaseFightController;

}  // namespace appcore
