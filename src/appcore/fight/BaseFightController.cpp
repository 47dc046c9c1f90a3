// A fight's life: its start, its snapshot, its states and its end.

#include "appcore/fight/BaseFightController.h"

#include <set>

#include "appcore/account/PlayerManager.h"
#include "appcore/sync/ClientSyncManager.h"
#include "common/timers/ServerTimestamp.h"
#include "models/fight/context/RestoreFightSyncData.h"

namespace appcore {

namespace {

// The fault completes the sentence, so "came twice" is reported as "The fight's snapshot came
// twice."
void Require(bool condition, const char* fault) {
  if (!condition) throw FormatError(Format("The fight's snapshot {0}.", fault));
}

void CheckPlayers(const IFightSyncData& data) {
  // The sets live for the whole check, so a skill id may not repeat even between two players. A
  // failed insert is what reveals the duplicate.
  std::set<int64_t> users, skills, unions;
  for (const auto& context : data.FightContexts()) {
    Require(context && users.insert(context->UserId()).second, "has a missing or repeated player");
    for (const auto& [id, status] : context->PropsSkillsStatus)
      Require(skills.insert(status->SyncId()).second, "has a repeated skill");
  }
  for (const auto& team : data.FightTeams)
    Require(team && unions.insert(team->Union()).second, "has a missing or repeated team");
  // A snapshot without boards may leave the signed-in player out; one with boards may not.
  Require(data.LineGrids.empty() || users.contains(PlayerManager::MyUserId()), "lacks the signed-in player");
}

// Each team has come as far through the layouts as it has.
int32_t LayoutIndexOf(const IFightSyncData& data, int32_t side) {
  for (const auto& team : data.FightTeams) {
    if (team->Union() == side) return team->LayoutIndex();
  }
  // A union that has no team in the snapshot falls back to the index common to the whole fight.
  return data.LayoutIndex;
}

}  // namespace

void BaseFightController::Start() {
  // The exchange returns the old flag, so a second start registers nothing twice.
  if (std::exchange(m_started, true)) return;
  m_fightDataIsInited = false;

  Handle<NotifyEnterFightMsg>([] {});  // both are heard, and nothing in them is read
  Handle<NotifyLeaveFightMsg>([] {});
  Relay<QuitFightRspMsg>(OnQuit);
  Handle(&BaseFightController::HandleNotifyStateChangedMsg);
  Handle(&BaseFightController::HandleNotifyStateDurationChangedMsg);
  Relay<ChangeSubfieldIndexRspMsg>(OnChangeSubfieldIndex, &ChangeSubfieldIndexRspMsg::Index);
  Handle(&BaseFightController::HandleNotifySubfieldIndexChangedMsg);
  Relay<UseFightSettlePropsRspMsg>(OnUseFightSettleProps, &UseFightSettlePropsRspMsg::Name);
  StartBoards();
  StartSkills();
  DoStart();
}

void BaseFightController::Stop() {
  if (!std::exchange(m_started, false)) return;
  // Messages are cut off first, so that no handler runs against a fight that is half taken down.
  NetClientServiceManager::Instance().UnregisterHandlers(this);
  m_whileStarted.Clear();
  DoStop();

  for (const auto& [userId, context] : m_contexts) ClientSyncManager::Instance().RemoveSyncObject(context);
  for (const auto& [side, team] : m_fightTeams) ClientSyncManager::Instance().RemoveSyncObject(team);
  m_ranking.UnInit();
  StopSkills();
  StopBoards();
  // Cleared last: the players are still listed while the mode, the skills and the boards shut
  // down.
  m_contexts.clear();
}

void BaseFightController::DoRestoreSyncData(const IFightSyncData& data) {
  // Players already present mean that an earlier snapshot has been taken.
  Require(m_contexts.empty(), "came twice");
  const auto define = DefineManager::Instance().GetDefine<models::LineGridFileDefine>(data.LineGridName);
  Require(define && define->FileNames.HasIndex(data.LayoutIndex), "names an unknown board or layout");
  CheckPlayers(data);
  // Boards are validated and layouts loaded into a local map before any member is written, so a
  // failure up to here leaves the fight as it was.
  std::map<int32_t, Shared<LineGridConfig>> layouts;
  for (const auto& [side, lineGrid] : data.LineGrids) {
    FightBoard::Validate(*lineGrid);
    layouts[side] = FightBoard::LoadLayout(*define, LayoutIndexOf(data, side));
  }

  m_stateId = data.StateId;
  // The clamp bounds the value before it is scaled to milliseconds: 90 becomes 90,000, -5 becomes
  // 0, and even the largest value times 1000 fits in 64 bits.
  m_seriousBattleStateDuration = std::clamp<int64_t>(data.SeriousBattleStateDuration, 0, INT32_MAX) * 1000;
  SetRemainingTime(data.RemainingTime);
  m_fightStartTimestamp = data.FightStartTimestamp;
  m_lineGridFileDefine = define;
  m_chessboardDefine = define->ChessboardDefine();

  // Players and teams go in before the boards and skills, which are added for them. The skills
  // come last and are restored player by player from the contexts just stored.
  RestoreContexts(data.FightContexts());
  for (const auto& team : data.FightTeams) {
    m_fightTeams[team->Union()] = team;
    ClientSyncManager::Instance().AddSyncObject(team);
  }
  m_ranking.Init(m_fightTeams);
  for (const auto& [side, lineGrid] : data.LineGrids) AddBoard(side, lineGrid, *layouts[side]);
  for (const auto& [userId, context] : m_contexts) RestoreSkills(*context);

  // The mode finishes its own setup before outside listeners hear of it. If either throws, the
  // fight never counts as initialised.
  DoReady();
  OnReady(*this);
  m_fightDataIsInited = true;
}

void BaseFightController::RestoreContexts(std::vector<Context> contexts) {
  const DateTime now = DateTime::Now();
  // The sort is stable, so players of one union keep the snapshot's order: unions 2, 1, 2 become
  // 1, 2, 2 with the two of union 2 still in sequence. The map then keeps this order of insertion.
  std::ranges::stable_sort(contexts, {}, [](const Context& context) { return context->Union(); });
  for (const Context& context : contexts) {
    // The snapshot gives a length of time, which is turned into a deadline on the device's clock.
    // One reading of the clock serves all players.
    if (context->SilenceDurationMs() > 0)
      context->SilenceDeadline.Set(now + TimeSpan::FromMilliseconds(context->SilenceDurationMs()));
    m_contexts.Add(context->UserId(), context);
    ClientSyncManager::Instance().AddSyncObject(context);
  }
  // Stays empty when the signed-in user is not among the players, which the checks allow only for
  // a snapshot without boards.
  m_myContext = m_contexts.GetOrDefault(PlayerManager::MyUserId());
}

int64_t BaseFightController::RemainingTime() const {
  // Worked out from the deadline at each call, so nothing has to count down. A deadline that has
  // passed gives 0.
  return std::max<int64_t>((m_curStateDeadline - DateTime::UtcNow()).Ticks / TimeSpan::TicksPerMillisecond, 0);
}

void BaseFightController::SetRemainingTime(int64_t milliseconds) {
  m_curStateDeadline = DateTime::UtcNow() + TimeSpan::FromMilliseconds(static_cast<double>(milliseconds));
}

int64_t BaseFightController::FightDurationSeconds() const {
  return ServerTimestamp::Instance().Now() - std::max<int64_t>(m_fightStartTimestamp, 0);
}

BaseFightController::Context BaseFightController::FirstCompletedBattlePlayer() const {
  return m_completedBattlePlayers.empty() ? nullptr : m_completedBattlePlayers.front();
}

void BaseFightController::DoPlayerCompleteBattle(const Context& context, bool win) {
  // A finish reported again is dropped, so the order of finishing stands and listeners hear of
  // each player once.
  if (std::ranges::count(m_completedBattlePlayers, context) > 0) return;
  m_completedBattlePlayers.push_back(context);
  OnPlayerCompleteBattle(*this, context, win);
}

void BaseFightController::HandleNotifyStateChangedMsg(const NotifyStateChangedMsg& message) {
  const int32_t oldStateId = std::exchange(m_stateId, message.StateId);
  // Only the step from the relaxed to the serious state records an opener. If nobody has finished
  // by then, the result is empty, and later finishers do not change it.
  if (oldStateId == PVPFightStateId::RelaxedBattlingState && m_stateId == PVPFightStateId::SeriousBattlingState)
    m_finalPhaseOpener = FirstCompletedBattlePlayer();
  SetRemainingTime(message.RemainingTime);
  // State and deadline are already the new ones when the mode reacts, and the mode has reacted
  // before listeners are told.
  DoStateChangedMsg(oldStateId, message);
  OnNotifyStateChanged(*this, oldStateId, m_stateId);
}

void BaseFightController::HandleNotifyStateDurationChangedMsg(const NotifyStateDurationChangedMsg& message) {
  SetRemainingTime(message.RemainingTime);
  // Passes on the time as read back from the deadline, so a negative value in the message reaches
  // listeners as 0.
  OnNotifyStateDurationChanged(*this, RemainingTime());
}

void BaseFightController::HandleNotifySubfieldIndexChangedMsg(const NotifySubfieldIndexChangedMsg& message) {
  // For a user who is not in this fight nothing is stored, yet the event is still raised with the
  // ids as they came.
  if (const Context context = m_contexts.GetOrDefault(message.UserId)) context->SubfieldIndex.Set(message.Index);
  OnNotifySubfieldIndexChanged(*this, message.UserId, message.Index);
}

}  // namespace appcore
