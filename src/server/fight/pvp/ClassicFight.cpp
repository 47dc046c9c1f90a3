#include "server/fight/pvp/ClassicFight.h"

#include "common/config/DefineManager.h"
#include "common/random/SafeRandom.h"
#include "models/account/PlayerInfo.h"
#include "models/data/boards/LineGridRangeManager.h"
#include "models/economy/props/PropsCard.h"
#include "models/economy/props/PropsCardSuit.h"
#include "models/fight/FightStateId.h"
#include "models/player/Player.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/fight/RestoreMessages.h"
#include "serialisation/fight/SettleMessages.h"
#include "server/fight/core/FightTuning.h"
#include "server/fight/pvp/Honors.h"
#include "server/services/Players.h"

namespace server {

namespace {

// Chance picks among the map's boards that every person has unlocked.
FightSetup WithBoard(FightSetup setup) {
  if (!setup.LineGridName.empty() || setup.Map->LineGridFile.size() < 2) return setup;
  setup.LineGridName = FightTuning::Get().OnlyBoard;
  List<std::string> boards = setup.Map->LineGridFile;
  for (const int32_t userId : setup.People()) {
    const auto range = LineGridRangeManager::Instance().GetUnlockedRange(Players::Instance().Find(userId)->MaxScore());
    std::erase_if(boards, [&](const auto& board) { return range && !range->LineGridFiles.Contains(board); });
  }
  if (setup.LineGridName.empty() && !boards.empty()) setup.LineGridName = SafeRandom::Instance().Range(boards);
  return setup;
}

bool HasFinished(const Side& side) { return side.Team->FinishAllLayouts(); }

bool HasLeft(const Fighter& fighter) { return fighter.HasEscaped || fighter.Context->IsAFK(); }

bool IsDeserted(const Side& side) {
  return std::ranges::all_of(side.Members, [](const auto& one) { return HasLeft(*one); });
}

// The first side wins only if someone of it is still there and it has cleared something: a board that nobody touched
// wins nothing when the others leave.
bool Wins(const Side& side) {
  return !IsDeserted(side) &&
         std::ranges::any_of(side.Members, [](const auto& one) { return one->Context->ErasedCellsCount() > 0; });
}

}  // namespace

ClassicFight::ClassicFight(FightSetup setup)
    : PvpFight(WithBoard(std::move(setup))), m_recordsBefore(RaceRecords::Of(BoardDefine().Name)) {
  // The last to go may leave it unsettled, and its clock stopped.
  OnClosed.Add(this, [this](Fight&) { TellIdlersTheEnd(); });
}

Shared<IFightContext> ClassicFight::CreateContext(const Fighter& fighter) {
  const auto context = New<PVPFightContext>();
  context->PlayerInfo = fighter.Profile;
  return context;
}

void ClassicFight::DoOpen() {
  PvpFight::DoOpen();
  if (!Map().IsPropsMode) return;
  for (const auto& fighter : Fighters()) {
    for (const auto& skill : SkillsOf(*fighter)) GiveSkill(*fighter, skill);
    for (const std::string& name : Rules().AdditionalSkills)
      GiveSkill(*fighter, DefineManager::Instance().GetDefine<PropsSkillDefine>(name));
  }
}

std::vector<Shared<PropsSkillDefine>> ClassicFight::SkillsOf(const Fighter& fighter) const {
  std::vector<Shared<PropsSkillDefine>> skills;
  if (fighter.IsRobot()) {
    auto names = FightTuning::Get().RobotSkills;
    while (!names.empty() && std::ssize(skills) < FightTuning::Get().RobotSkillCount)
      skills.push_back(
          DefineManager::Instance().GetDefine<PropsSkillDefine>(SafeRandom::Instance().RangeAndRemove(names)));
    return skills;
  }
  const auto& player = fighter.Player;
  for (int32_t slot = 0; slot < PropsCardSuit::SlotCount; ++slot) {
    const auto card = player->PropsCards.Find(player->CurrentPropsCardSuit()->GetSlot(slot));
    if (card && card->IsOwned()) skills.push_back(card->SkillDefine());
  }
  return skills;
}

void ClassicFight::SendSnapshot(Fighter& fighter) {
  const auto data = New<PVPRestoreFightSyncData>();
  FillSnapshot(*data);
  data->LayoutIndex = fighter.Side->Team->LayoutIndex();
  data->EnableAFKTimeOut = IdleTimeout() > 0;
  data->AFKTimeOut = IdleTimeout();
  data->PieceCount = fighter.Side->Team->InitialTotalDestroyablePieceCount();
  if (const auto chooser = FindFighter(Setup().ChooserId)) {
    data->GridChooserId = chooser->UserId;
    data->ChooserIsVip = chooser->Profile->IsValidVip();
    data->ChooserVipGrowth = chooser->Profile->VipGrowth;
  }
  Send(fighter.UserId, PVPRestoreSyncDataMsg{data});
}

void ClassicFight::DoStartBattle() {
  // One deadline for all who start together, so that those who never move go out in the same tick.
  const int64_t now = Now();
  const DateTime wallNow = DateTime::Now();
  for (const auto& fighter : Fighters()) RenewIdleDeadline(*fighter, now, wallNow);
  const int64_t relaxed = int64_t{1000} * Rules().SecondsLimit - FightTuning::Get().SeriousDuration;
  EnterState(PVPFightStateId::RelaxedBattlingState, std::max<int64_t>(relaxed, 0), [this] { EnterFinalPhase(); });
}

void ClassicFight::EnterFinalPhase() {
  EnterState(PVPFightStateId::SeriousBattlingState, FightTuning::Get().SeriousDuration, [this] { EndBattle(); });
}

int32_t ClassicFight::IdleTimeout() const { return 1000 * Rules().AFKTimeOut; }

bool ClassicFight::RanksLast(const Fighter& fighter) const { return HasLeft(fighter); }

void ClassicFight::RenewIdleDeadline(Fighter& fighter) { RenewIdleDeadline(fighter, Now(), DateTime::Now()); }

void ClassicFight::RenewIdleDeadline(Fighter& fighter, int64_t now, const DateTime& wallNow) {
  if (fighter.IsRobot() || IdleTimeout() <= 0) return;
  m_idleAt[fighter.UserId] = now + IdleTimeout();
  fighter.Context.As<PVPFightContext>()->OperateDeadline.Set(wallNow.AddMilliseconds(IdleTimeout()));
}

void ClassicFight::DoLinked(Fighter& fighter) { RenewIdleDeadline(fighter); }

void ClassicFight::DoSkillFired(Fighter& fighter, const HeldSkill& skill, const SkillAim& aim) {
  PvpFight::DoSkillFired(fighter, skill, aim);
  RenewIdleDeadline(fighter);
}

void ClassicFight::DoTick() {
  PvpFight::DoTick();
  if (!IsBattling()) return;
  // All whose time is up go out together: the first one out may end the battle, and no other idler may win by it.
  std::vector<Shared<Fighter>> idlers;
  for (const auto& [userId, idleAt] : m_idleAt) {
    const auto fighter = FindFighter(userId);
    if (fighter->IsPlaying() && !fighter->Context->IsAFK() && Now() >= idleAt) idlers.push_back(fighter);
  }
  for (const auto& idler : idlers) {
    idler->Context->IsAFK.Set(true);
    idler->HasEscaped = true;
    m_leftAt.emplace(idler->UserId, Now());
  }
  for (const auto& idler : idlers) PutOutIdler(*idler);
}

// The idler's own settlement already counts them out, as the others' settlements will once they have left.
void ClassicFight::PutOutIdler(Fighter& fighter) {
  const auto result = ResultFor(fighter);
  result->TargetUserId = fighter.UserId;
  // One who follows the fight has their table up now, which would show a later finisher as playing. He is to hear the
  // rest before he leaves, as his leaving may end the battle, or close the fight when only robots are left.
  const bool hasTable = fighter.IsWatching;
  SendSettlement(fighter, result);
  if (hasTable && TellsIdlersTheRest()) m_putOut.push_back(fighter.UserId);
  Leave(fighter);
}

// Not a contest's round, whose table is the contest's, nor the guide.
bool ClassicFight::TellsIdlersTheRest() const {
  const GameMode mode = Map().GameMode;
  return mode == GameMode::Room || mode == GameMode::Fun || mode == GameMode::Competition;
}

void ClassicFight::Forget(int32_t userId) { std::erase(m_putOut, userId); }

// A race without props goes on for the places behind the first, and an early finisher may watch it. Two teams are
// decided by the first, and a contest's round and the guide fight end with it.
bool ClassicFight::PlaysOnAfterFirstFinisher() const {
  const GameMode mode = Map().GameMode;
  const bool isMatch = mode == GameMode::Room || mode == GameMode::Fun || mode == GameMode::Competition;
  return isMatch && !Map().IsTeamMode && !Map().IsPropsMode;
}

void ClassicFight::DoBoardsCleared(Side& side) {
  const bool isFirst = !HasFinished(*Ranking().front());
  side.Team->SpentMillisecond.Set(BattleTime());
  side.Team->FinishAllLayouts.Set(true);
  for (const auto& member : side.Members) {
    if (!member->IsPlaying()) continue;
    member->Context->CompletedBattle.Set(true);
    if (!Map().IsTeamMode && !Map().IsPropsMode && !member->IsRobot() && Map().GameMode != GameMode::PvpGuide)
      m_broken[member->UserId] =
          RaceRecords::Submit(BoardDefine().Name, *member->Player, static_cast<int32_t>(BattleTime()));
    Broadcast(NotifyPlayerCompleteFightMsg{member->UserId, isFirst});
  }
  EndIfDecided();
  if (IsOver()) return;
  if (StateId() == PVPFightStateId::RelaxedBattlingState) EnterFinalPhase();
  for (const auto& member : side.Members) SettleEarly(*member);
}

// The others are told too, and the finisher may stay to watch them.
void ClassicFight::SettleEarly(Fighter& fighter) {
  MarkSettled(fighter);
  const auto result = ResultFor(fighter);
  result->TargetUserId = fighter.UserId;
  for (const auto& watcher : Fighters()) {
    if (watcher->IsWatching) SendSettlement(*watcher, result);
  }
  for (const int32_t idler : m_putOut) SendResult(idler, result);
}

void ClassicFight::DoEscape(Fighter& fighter) {
  m_leftAt.emplace(fighter.UserId, Now());
  PvpFight::DoEscape(fighter);
  EndIfDecided();
}

void ClassicFight::EndIfDecided() {
  const auto playing = std::ranges::count_if(Sides(), [](const auto& side) { return side->IsPlaying(); });
  const bool hasWinner = HasFinished(*Ranking().front());
  if (hasWinner ? !PlaysOnAfterFirstFinisher() || playing == 0 : playing < 2) EndBattle();
}

void ClassicFight::DoSettleAll() {
  for (const auto& fighter : Fighters()) MarkSettled(*fighter);
  for (const auto& fighter : Fighters()) {
    if (!fighter->IsRobot() && !fighter->HasLeft()) SendSettlement(*fighter, ResultFor(*fighter));
  }
  // After the others', whose lines have fixed what everyone earns.
  TellIdlersTheEnd();
}

// It is still the idler's own settlement, and the last: a fight that closes unsettled, as its robots race on no
// further, is over for him too.
void ClassicFight::TellIdlersTheEnd() {
  for (const int32_t idler : std::exchange(m_putOut, {})) {
    const auto result = ResultFor(*FindFighter(idler));
    result->TargetUserId = idler;
    result->BattleEnded = true;
    SendResult(idler, result);
  }
}

void ClassicFight::SendSettlement(Fighter& fighter, const Shared<TraditionalPvpFightResult>& result) {
  SendResult(fighter.UserId, result);
  if (result->BattleEnded) Hold(fighter, FightTuning::Get().QuitTimeout);
}

void ClassicFight::SendResult(int32_t userId, const Shared<TraditionalPvpFightResult>& result) const {
  if (Map().GameMode == GameMode::Competition) {
    Send(userId, NotifyCompetitionModeSettleMsg{result});
  } else if (Map().GameMode == GameMode::Room) {
    Send(userId, NotifyRoomModeSettleMsg{result});
  } else {
    Send(userId, NotifyFunModeSettleMsg{result});
  }
}

std::vector<Shared<Side>> ClassicFight::Ranking() const {
  auto sides = Sides();
  std::ranges::stable_sort(sides, {}, [this](const Shared<Side>& side) {
    const FightTeam& team = *side->Team;
    const double shareLeft = side->PiecesLeft() / std::max<double>(team.TotalDestroyablePieceCount(), 1);
    const bool isBehind = std::ranges::all_of(side->Members, [this](const auto& one) { return RanksLast(*one); });
    // Of the sides behind, the last to go ranks first, so that each keeps the place that it was told as it went.
    int64_t leftAt = 0;
    for (const auto& one : side->Members)
      leftAt = std::max(leftAt, m_leftAt.contains(one->UserId) ? m_leftAt.at(one->UserId) : 0);
    return std::tuple(!HasFinished(*side), team.SpentMillisecond(), isBehind, isBehind ? -leftAt : 0, shareLeft);
  });
  return sides;
}

Shared<TraditionalPvpFightResult> ClassicFight::ResultFor(const Fighter& fighter) {
  const auto ranking = Ranking();
  auto result = New<TraditionalPvpFightResult>();
  result->FightId = Id();
  result->MapName = Map().Name;
  result->LineGridName = BoardDefine().Name;
  result->WinnerUnion = Wins(*ranking.front()) ? ranking.front()->Union() : 0;
  result->TopRaceRecord = m_recordsBefore.Top;
  result->WeeklyRaceRecord = m_recordsBefore.ThisWeek;
  result->BattleEnded = IsOver();
  for (const auto& side : ranking) {
    for (const auto& member : side->Members) {
      const auto& line = result->Results.emplace_back(LineOf(*member, ranking));
      if (member != &fighter) continue;
      Earn(fighter, line->Ranking, line->IsWin).Describe(*result);
      result->PlayerInfo = fighter.Profile;
      result->SpentTime = line->SpentTime;
      result->Quitted = line->Quitted;
    }
  }
  return result;
}

Shared<TraditionalPvpPlayerFightResult> ClassicFight::LineOf(const Fighter& fighter,
                                                             const std::vector<Shared<Side>>& ranking) {
  const Side& side = *fighter.Side;
  auto line = New<TraditionalPvpPlayerFightResult>();
  line->PlayerInfo = fighter.Profile;
  line->Union = side.Union();
  line->Ranking = static_cast<int32_t>(std::ranges::find_if(ranking, [&](const auto& one) { return one == &side; }) -
                                       ranking.begin()) +
                  1;
  line->IsAFK = fighter.Context->IsAFK();
  line->Quitted = line->Escaped = fighter.HasEscaped;
  line->IsWin = ranking.front() == &side && Wins(side) && !HasLeft(fighter);
  line->CompletedBattle = fighter.Context->CompletedBattle();
  line->UnerasedAllCells = HasFinished(side);
  line->SpentTime =
      TimeSpan::FromMilliseconds(static_cast<double>(HasFinished(side) ? side.Team->SpentMillisecond() : BattleTime()));
  line->ValidCellsMaxCount = side.Team->TotalDestroyablePieceCount();
  line->UnionErasedCellsCount = side.Team->TotalDestroyedPieceCount();
  line->PersonalErasedCellsCount = line->EraseCount = fighter.Context->ErasedCellsCount();
  line->MaxComboCount = fighter.Context->MaxComboCount();
  line->PVPHonors = EarnedHonors(
      Map().RoomScheme, {fighter, *line, *ranking[std::min<size_t>(1, ranking.size() - 1)], m_broken[fighter.UserId]});
  line->PersonalRaceRecord = fighter.Player->PersonalLineGridRaces.Find(BoardDefine().Name);
  if (IsOver() || !fighter.IsPlaying() || line->IsAFK) Earn(fighter, line->Ranking, line->IsWin).Describe(*line);
  return line;
}

}  // namespace server
