/*
 * Carries a fight from its opening until the last person has gone. `Open` builds the sides and
 * fighters and starts the ticker; each tick advances the boards in play, runs the mode's step,
 * fires a state change that is due, and then looks after each fighter. A fighter's stage goes from
 * Playing to Settled to Left, or straight to Left. Broadcasts reach only fighters with
 * `IsWatching` set, which begins with the snapshot in `ReportReady` and ends when they are held,
 * disconnect or leave.
 */
#include "server/fight/core/Fight.h"

#include "common/config/ConfigManager.h"
#include "common/config/DefineManager.h"
#include "common/random/SafeRandom.h"
#include "common/timers/ServerTimestamp.h"
#include "models/fight/FightStateId.h"
#include "models/general/EC.h"
#include "models/general/Misc.h"
#include "serialisation/fight/BoardMessages.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/fight/SettleMessages.h"
#include "server/core/Store.h"
#include "server/fight/board/Pieces.h"
#include "server/fight/core/FightTuning.h"
#include "server/services/Players.h"

namespace server {

namespace {

constexpr int64_t TickInterval = 25;

// These three states have the same numbers in every mode.
using PVPFightStateId::FinalSettleState;
using PVPFightStateId::WaitClientReportStandbyState;
using PVPFightStateId::WaitFinalSettleState;

NotifyStateChangedMsg StateNotice(int32_t stateId, int64_t duration) {
  return {stateId, duration, ServerTimestamp::Instance().Now()};
}

}  // namespace

std::vector<int32_t> FightSetup::People() const {
  std::vector<int32_t> people;
  for (const auto& team : Teams) std::ranges::copy_if(team, std::back_inserter(people), &UserIdHelper::IsReal);
  return people;
}

Fight::Fight(FightSetup setup)
    : m_setup(std::move(setup)), m_id(Store::Instance().NextId("Fight")), m_seed(SafeRandom::Instance().Next()) {
  // The choice is written back into the setup, because the snapshot names the board from there.
  if (m_setup.LineGridName.empty()) m_setup.LineGridName = SafeRandom::Instance().Range(Map().LineGridFile);
  m_boardDefine = DefineManager::Instance().GetDefine<LineGridFileDefine>(m_setup.LineGridName);
  m_rules = m_boardDefine->ChessboardDefine();
}

void Fight::Open() {
  for (const auto& userIds : m_setup.Teams) AddSide(userIds);
  DoOpen();
  for (const auto& fighter : m_fighters) {
    m_publisher.Watch(*fighter->Context);
    Send(fighter->UserId, NotifyStartFightMsg{Map().Name});
  }
  m_stateEndsAt = Now() + StandbyTimeout();
  // Without a timeout no action is stored, and only the standby reports can begin the fight.
  if (StandbyTimeout() > 0) m_nextState = [this] { DoBegin(); };
  m_ticker.Every(TickInterval, this, &Fight::Tick);
}

void Fight::AddSide(const std::vector<int32_t>& userIds) {
  const auto side = m_sides.emplace_back(New<Side>());
  side->Team = New<FightTeam>();
  // The side is already in the list, so the first one gets union 1.
  side->Team->Union.Set(static_cast<int32_t>(m_sides.size()));
  for (int32_t index = 0; index < BoardDefine().FileNames.Count(); ++index) {
    const auto layout = ConfigManager::Instance().Get<LineGridConfig>(BoardDefine().FileNames[index]);
    // Every side uses the same seed for the same index, so opponents are dealt equal boards, while
    // the layouts of one side draw from different seeds.
    side->Boards.push_back(New<FightBoard>(layout, m_rules, m_seed ^ index, [](int64_t) { return NextSyncId(); }));
    side->Team->InitialTotalDestroyablePieceCount.Add(side->Boards.back()->PieceCount());
  }
  m_publisher.Watch(*side->Team);
  FollowBoard(*side);

  for (const int32_t userId : userIds) {
    const auto fighter = m_fighters.emplace_back(New<Fighter>());
    fighter->UserId = userId;
    fighter->Player = Players::Instance().Find(userId);
    fighter->Profile = Players::Instance().InfoOf(*fighter->Player);
    fighter->Side = side;
    fighter->Context = CreateContext(*fighter);
    fighter->Context->UserId.Set(userId);
    fighter->Context->Union.Set(side->Union());
    fighter->Context->PassiveNamesInUsing.clear();
    side->Members.emplace_back(fighter);
  }
}

// Passes on all that happens on the side's present board.
void Fight::FollowBoard(Side& side) {
  LineGrid& grid = *side.Board().Grid();
  // Only the present board is followed. `Review` calls this again for the next one, so that
  // nothing is passed on about a board before its turn.
  for (const auto& [id, cell] : grid.Cells) m_publisher.Watch(*cell);
  grid.OnCellBorn.Add(&side, [&side] { side.Team->TotalExtraDestroyablePieceCount.Add(1); });
  grid.OnCellsExchangePos.Add(this, [this](LineGrid& board, const LineGrid::Exchanges& exchanges) {
    Broadcast(NotifyGridBatchCellPosExchangeMsg{board.Id(), exchanges});
  });
  grid.OnTerrainOverlay.Add(this, [this](LineGrid& board, const LineGrid::Points& points, Terrain terrain) {
    Broadcast(NotifyOverlayGridCellTerrainMsg{board.Id(), points, terrain});
  });
  grid.OnTerrainBackout.Add(this, [this](LineGrid& board, const LineGrid::Points& points, Terrain terrain) {
    Broadcast(NotifyBackoutGridCellTerrainMsg{board.Id(), points, terrain});
  });
  side.Board().OnLocksOpened.Add(this, [this, number = side.Union()](const LineGrid::CellList& locks) {
    using Notice = NotifyLineCellsDestroyedMsg;
    Broadcast(Notice{number, Pieces::IdsOf(locks), Notice::DestroyedReason::KeyDestroyLock});
  });
}

Shared<Fighter> Fight::FindFighter(int32_t userId) const {
  const auto found = std::ranges::find(m_fighters, userId, [](const auto& fighter) { return fighter->UserId; });
  return found == m_fighters.end() ? nullptr : *found;
}

std::vector<int32_t> Fight::Audience() const {
  std::vector<int32_t> userIds;
  for (const auto& fighter : m_fighters) {
    if (fighter->IsWatching) userIds.push_back(fighter->UserId);
  }
  return userIds;
}

void Fight::ReportReady(Fighter& fighter) {
  // A second report sends no second snapshot, and a settled fighter can't come back in.
  if (fighter.IsWatching || fighter.Progress != Fighter::Stage::Playing) return;
  // These travel as the time left, which is news only to whoever joins now.
  for (const auto& other : m_fighters) {
    other->Context->SilenceDurationMs.SetSilently(static_cast<double>(TimeUntil(other->SilencedUntil)));
    for (const auto& [id, skill] : other->Skills)
      skill.Status->RemainMilliseconds.SetSilently(static_cast<int32_t>(TimeUntil(skill.ReadyAt)));
  }
  SendSnapshot(fighter);
  // Set after the snapshot, so that no broadcast arrives ahead of the state that it changes.
  fighter.IsWatching = true;
  for (const auto& side : m_sides) {
    // The flood was announced when the tide came in, which a fighter who joins now has missed.
    const auto flooded = side->Board().FloodedPoints();
    if (flooded.empty()) continue;
    Send(fighter.UserId, NotifyOverlayGridCellTerrainMsg{side->Board().Grid()->Id(), flooded, Terrain::Tide});
  }
}

void Fight::FillCommonSnapshot(IFightSyncData& data) const {
  data.StateId = m_stateId;
  data.RemainingTime = RemainingTime();
  data.LineGridName = m_setup.LineGridName;
  data.SeriousBattleStateDuration = FightTuning::Get().SeriousDuration / 1000;
  data.FightStartTimestamp = m_startTimestamp;
  for (const auto& side : m_sides) {
    data.FightTeams.push_back(side->Team);
    data.LineGrids[side->Union()] = side->Board().Grid();
  }
}

void Fight::ReportStandby(Fighter& fighter) {
  if (!fighter.IsWatching) return;
  fighter.IsStandingBy = true;
  BeginIfAllStandBy();
}

void Fight::BeginIfAllStandBy() {
  // Robots never report, and those who have left no longer will, so neither holds up the start.
  const auto isAwaited = [](const auto& one) { return !one->IsRobot() && !one->IsStandingBy && !one->HasLeft(); };
  if (m_stateId == WaitClientReportStandbyState && std::ranges::none_of(m_fighters, isAwaited)) DoBegin();
}

int64_t Fight::StandbyTimeout() const { return FightTuning::Get().StandbyTimeout; }

void Fight::EnterState(int32_t stateId, int64_t duration, Action next) {
  m_stateId = stateId;
  m_stateEndsAt = Now() + duration;
  // Replaces whatever the previous state had planned, which then never runs.
  m_nextState = std::move(next);
  const auto notice = StateNotice(stateId, duration);
  // Only the first battling state sets the start; later ones find it filled.
  if (m_startTimestamp == 0 && IsBattling()) m_startTimestamp = notice.Timestamp;
  Broadcast(notice);
}

void Fight::SetRemainingTime(int64_t milliseconds) {
  // The planned action stays and runs at the new end.
  m_stateEndsAt = Now() + milliseconds;
  Broadcast(NotifyStateDurationChangedMsg{milliseconds});
}

void Fight::Tick() {
  // Time is measured from the previous tick, not taken as the interval, so a late tick loses
  // nothing.
  const int64_t now = Now(), elapsed = now - std::exchange(m_lastTick, now);
  if (IsBattling()) m_battleTime += elapsed;
  for (const auto& side : m_sides) {
    // Asked anew for each side, because a side's tick can empty its last board and let the mode
    // change the state.
    if (IsBattling() && side->IsPlaying()) TickSide(*side, elapsed);
  }
  DoTick();
  // The action is taken out before it runs. If it enters a new state with an action of its own,
  // that one is kept, and the old one can't run twice.
  if (m_nextState && now >= m_stateEndsAt) std::exchange(m_nextState, {})();
  for (const auto& fighter : m_fighters) TickFighter(*fighter);
}

void Fight::TickSide(Side& side, int64_t elapsed) {
  side.Board().Advance(elapsed);
  if (Now() < side.NextStalemateCheck) return;
  side.NextStalemateCheck = Now() + FightTuning::Get().StalemateDelay;
  // The second look, so that the last link is seen before the pieces fly.
  const bool isStuck = side.Board().IsStuck();
  // With a delay of 2000, a board found stuck at 4000 is reshuffled at about 6000 if it is still
  // stuck. A look that finds it free starts the count again.
  if (std::exchange(side.WasStuck, isStuck) && isStuck) BreakStalemate(side);
}

void Fight::TickFighter(Fighter& fighter) {
  if (fighter.HasLeft()) return;
  if (fighter.MustQuitAt && Now() >= *fighter.MustQuitAt) return Leave(fighter);
  if (fighter.ComboEndsAt && Now() > *fighter.ComboEndsAt) {
    fighter.ComboEndsAt.reset();
    fighter.Context->ComboCount.Set(0);
  }
  // Walks a copy, because spent skills are erased from the fighter's own map. Only disposable ones
  // go; the others stay, even when used up.
  for (const auto& [id, skill] : std::map(fighter.Skills)) {
    if (skill.Disposable && skill.IsSpent()) {
      fighter.Context->PropsSkillsStatus.Remove(id);
      fighter.Skills.erase(id);
    } else if (Now() >= skill.ReadyAt) {
      skill.Status->RemainMilliseconds.Set(0);
    }
  }
}

void Fight::ReportStalemate(Fighter& fighter) {
  // The player's word is checked against the board, but one look is enough here, unlike in
  // `TickSide`.
  if (IsBattling() && fighter.IsPlaying() && fighter.Board().IsStuck()) BreakStalemate(*fighter.Side);
}

void Fight::BreakStalemate(Side& side) {
  side.WasStuck = false;
  const ClearedPieces cleared = side.Board().Reshuffle();
  const int64_t handsOff = HandsOffDuration();
  for (const auto& member : side.Members) member->SilencedUntil = Now() + handsOff;
  // The reshuffle may have had to clear pieces. No player did that, so they go through the first
  // member with no cause, which counts them for the side alone.
  CountCleared(*side.Members.front(), cleared, LineCellDamageType::None);
  Broadcast(NotifyStalemateChongLieMsg{side.Union(), handsOff});
  // Comes after the notice, since the reshuffle can have cleared the last pieces and the next
  // board would then be announced.
  Review(side);
}

int64_t Fight::HandsOffDuration() const { return Misc::Get()->ChongLieJinShouDuration; }

void Fight::Review(Side& side) {
  FightTeam& team = *side.Team;
  if (!IsBattling() || side.Board().PieceCount() > 0 || team.FinishAllLayouts()) return;
  // The index counts from 0: with three boards, 2 + 1 == 3 marks the last.
  if (team.LayoutIndex() + 1 == std::ssize(side.Boards)) return DoBoardsCleared(side);

  team.LayoutIndex.Add(1);
  FollowBoard(side);
  Broadcast(NotifyChangeChessboardMsg{side.Union(), team.LayoutIndex(), side.Board().Grid()});
  DoBoardChanged(side);
}

int32_t Fight::UseSettleProps(Fighter&, const std::string&) { return EC::InvalidOperation; }

int32_t Fight::CheckQuit(const Fighter&) const { return EC::Success; }

void Fight::MarkSettled(Fighter& fighter) {
  // Left is final. Going back to Settled would let `Withdraw` grant the awards once more.
  if (fighter.HasLeft()) return;
  fighter.Progress = Fighter::Stage::Settled;
  fighter.Context->BattleEnded.Set(true);
}

void Fight::Hold(Fighter& fighter, int64_t duration) {
  if (fighter.HasLeft() || fighter.IsRobot() || fighter.MustQuitAt) return;
  // Someone who isn't watching has nothing to look at and leaves on the next tick. A second call
  // changes nothing, as the time is already set.
  fighter.MustQuitAt = Now() + (fighter.IsWatching ? duration : 0);
  // From here on the fighter hears no broadcasts, so later states of the fight don't disturb its
  // settlement; direct messages still go out.
  if (std::exchange(fighter.IsWatching, false)) Send(fighter.UserId, StateNotice(WaitFinalSettleState, duration));
}

void Fight::Disconnect(Fighter& fighter) {
  fighter.IsWatching = false;
  // A settled fighter has no way back, so it leaves at once and gets its awards. One still playing
  // keeps its place and can return through `ReportReady`.
  if (fighter.Progress == Fighter::Stage::Settled) Leave(fighter);
}

void Fight::Leave(Fighter& fighter) {
  if (fighter.HasLeft()) return;
  Withdraw(fighter);
  Dismiss(fighter);
}

void Fight::Withdraw(Fighter& fighter) {
  // Marked as left before the mode's hooks run, so that a call to `Leave` from within them does
  // nothing and awards are granted once.
  const bool isSettled = std::exchange(fighter.Progress, Fighter::Stage::Left) == Fighter::Stage::Settled;
  fighter.IsWatching = false;
  fighter.HasEscaped = !isSettled;
  if (isSettled) {
    Send(fighter.UserId, StateNotice(FinalSettleState, 0));
    DoGrantAwards(fighter);
    Send(fighter.UserId, NotifyFightAwardCompletedMsg{Map().Name});
  } else {
    DoEscape(fighter);
  }
}

void Fight::Dismiss(Fighter& fighter) {
  // Listeners of the events below may drop the last reference to the fight, so it holds one to
  // itself until it returns.
  const auto pin = Share(this);
  Send(fighter.UserId, NotifyQuitFightMsg{Map().Name});
  OnFighterLeft(*this, fighter);

  const auto isPresent = [](const auto& other) { return !other->IsRobot() && !other->HasLeft(); };
  // The one who left may have been the last that the others were waiting for. Robots alone don't
  // keep a fight open.
  if (std::ranges::any_of(m_fighters, isPresent)) return BeginIfAllStandBy();
  m_ticker.Stop();
  OnClosed(*this);
}

}  // namespace server
