/*
 * Runs a single player's level against the clock. Opening applies the passive skills, sets the
 * targets and offers the bag; the intro then leads to ChuZhiState, where moves are accepted and
 * each tick looks for a win. When time runs out the player may revive, which starts the clock
 * again, or lose. Either result passes through two closing states to Settle, and the drops are
 * handed out by DoGrantAwards. Score, targets and bomb gauge live in the shared context that
 * clients see.
 */
#include "server/fight/pve/LevelFight.h"

#include "common/config/DefineManager.h"
#include "common/core/Numbers.h"
#include "models/data/boards/LineCellDefine.h"
#include "models/data/pve/PveLevelPassTarget.h"
#include "models/economy/Goods.h"
#include "models/economy/LevelSkills.h"
#include "models/fight/FightStateId.h"
#include "models/fight/results/ResultViews.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "models/player/RevivePrice.h"
#include "serialisation/fight/RestoreMessages.h"
#include "serialisation/fight/SettleMessages.h"
#include "serialisation/progression/PVEFightMessages.h"
#include "server/core/Requests.h"
#include "server/fight/board/Pieces.h"
#include "server/fight/core/FightTuning.h"
#include "server/fight/pve/LevelProgress.h"
#include "server/fight/pve/LevelTuning.h"
#include "server/services/Bag.h"

namespace server {
namespace {

namespace State = PVEFightStateId;

int32_t CountInBag(const Player& player, const std::string& propsName) {
  const auto stack = player.GetPropsRecord(propsName);
  return stack ? stack->Count() : 0;
}

}  // namespace

LevelFight::LevelFight(FightSetup setup, std::vector<Shared<PropsSkillDefine>> passives)
    : Fight(std::move(setup)),
      m_level(Map().PVELevel()),
      m_passives(std::move(passives)),
      m_timeLimit(m_level->ChuZhiDurationMs),
      m_bombInterval(LevelTuning::Get().BombScore) {}

// Fight::Link and Fight::CheckSkill ask this, so moves are refused during the intro, the revive
// offer and the closing states.
bool LevelFight::IsBattling() const { return StateId() == State::ChuZhiState; }

// Opening.

Shared<IFightContext> LevelFight::CreateContext(const Fighter&) { return m_context; }

// The passives must come first: they change the target share and the bomb interval that the next
// two steps read.
void LevelFight::DoOpen() {
  for (const auto& passive : m_passives) Apply(*passive);
  m_context->NextBombScoreThreshold.Set(m_bombInterval);
  SetTargets();
  OfferBag();
}

// Effects add up over several passives. With a bomb interval of 1,000 and a ScoreRate of 0.5, the
// interval becomes 500 and the score starts at 250; a rate of 0 or less leaves both alone.
void LevelFight::Apply(const PropsSkillDefine& passive) {
  m_context->PassiveNamesInUsing.push_back(passive.Name);
  m_timeLimit += passive.BattleStateDuration;
  m_targetShare -= passive.PercentReduceTargets;
  if (passive.ScoreRate <= 0) return;
  m_bombInterval = RoundToInt(m_bombInterval * passive.ScoreRate);
  m_context->UseZhaDanJiaSu.Set(true);
  m_context->Score.Set(m_bombInterval / 2);  // as the intro shows it
}

// An amount of 15 at a share of 0.7 gives 10.5, halved to 5.25, floored to 5 and doubled to 10.
// The result is never below 2, and the unreduced amount is kept beside it.
void LevelFight::SetTargets() {
  m_context->TargetCellsCompleteCount.Clear();
  for (const auto& target : PveLevelPassTargetManager::Instance().GetPassTargets(*m_level)) {
    const auto completion = New<PveTargetCompletion>();
    completion->CollectType.Set(target->CollectType);
    completion->CellDefineName.Set(target->CellDefineName);
    completion->CardDefineName.Set(target->CardDefineName);
    completion->OriginTargetCount.Set(target->Amount);
    // Pieces go in pairs, so only an even number is a real reduction.
    completion->TargetCount.Set(std::max(FloorToInt(target->Amount * m_targetShare / 2) * 2, 2));
    m_context->TargetCellsCompleteCount.Add(target->Name, completion);
  }
}

// Also those that the player has none of, which can be bought on the way.
void LevelFight::OfferBag() {
  for (const auto& props : DefineManager::Instance().GetDefines<PropsDefine>()) {
    const auto skill = LevelSkillOf(*props, PropsSkillType::Initiative);
    if (!skill) continue;
    // Links the held skill to its props, for PrepareSkill, DoSkillFired and BuyProps. A count of 0
    // would read as unlimited in IsSpent, so PrepareSkill checks the bag itself.
    m_bagProps[GiveSkill(Hero(), skill, CountInBag(*Hero().Player, props->Name)).Status->EntityId()] = props->Name;
  }
}

void LevelFight::SendSnapshot(Fighter& fighter) {
  const auto data = New<PVERestoreFightSyncData>();
  FillSnapshot(*data);
  data->BattleDurationLimit = m_timeLimit;
  Send(fighter.UserId, PVERestoreSyncDataMsg{data});
}

void LevelFight::DoBegin() {
  // The intro ends by the client's report or by this timeout, whichever comes first.
  EnterState(State::ReadyBattleState, LevelTuning::Get().IntroTimeout, [this] { EndIntro(); });
}

void LevelFight::EndIntro() {
  // The state check makes a late or repeated report harmless; without it the clock would start
  // afresh.
  if (StateId() == State::ReadyBattleState) RunClock(m_timeLimit);
}

// Playing.

void LevelFight::RunClock(int64_t milliseconds) {
  m_hintAt = Now() + LevelTuning::Get().HintDelay;
  // Time running out is not yet a loss: the revive offer follows, and only when that lapses too
  // does the level end.
  EnterState(State::ChuZhiState, milliseconds, [this] {
    EnterState(State::BuyRebornCountdownState, LevelTuning::Get().ReviveOffer, [this] { Finish(false); });
  });
}

void LevelFight::DoTick() {
  if (!IsBattling()) return;
  const auto& targets = m_context->TargetCellsCompleteCount;
  // The test for an empty list matters, since all_of holds for no entries and would win a level
  // without targets at once.
  if (!targets.empty() && std::ranges::all_of(targets, [](const auto& entry) { return entry.second->IsComplete(); }))
    return Finish(true);
  if (Now() < m_hintAt) return;
  // The client shows a pair as this state begins; the clock runs on.
  const int64_t left = RemainingTime();
  EnterState(State::OvertimeState, 0);
  RunClock(left);
}

void LevelFight::DoLinked(Fighter&) { m_hintAt = Now() + LevelTuning::Get().HintDelay; }

// Pieces score whatever removed them, but the combo bonus is for links alone. With a bonus of 10,
// a combo of 3 and two pieces worth 5 each, a link earns 30 + 10 = 40; the first link of a run
// earns no bonus.
void LevelFight::DoCleared(Fighter&, const ClearedPieces& cleared, LineCellDamageType cause) {
  int32_t score = cause == LineCellDamageType::Link ? m_context->ComboCount() * LevelTuning::Get().ComboBonus : 0;
  for (const LineCellDieInfo& piece : cleared) {
    score += piece.CellDefine->ScoreValue;
    for (const auto& [name, target] : m_context->TargetCellsCompleteCount) {
      if (target->Matches(piece.CellDefine->Name, piece.CardDefine)) target->Count.Add(1);
    }
  }
  m_context->Score.Add(score);
  m_context->UnionDestroyedPieceCount.Add(static_cast<int32_t>(cleared.size()));
  AwardBombIfDue(cleared.back().Position);
}

void LevelFight::AwardBombIfDue(LinePoint at) {
  // One bomb at a time: while one is waiting, further score brings no second.
  if (m_context->CanUseBomb() || m_context->Score() < m_context->NextBombScoreThreshold()) return;
  Broadcast(NotifyGetScoreBombMsg{at});
  m_context->CanUseBomb.Set(true);
}

std::vector<int64_t> LevelFight::UseBomb(int64_t cellId) {
  Require(IsBattling() && m_context->CanUseBomb(), EC::InvalidOperation);
  FightBoard& board = Hero().Board();
  const Shared<LineCell> centre = board.Grid()->GetCell(cellId);
  Require(static_cast<bool>(centre), EC::InvalidSkillTarget);
  const auto hit = board.WithTwins(board.Grid()->CellsWhere([at = centre->LinePoint()](const LineCell& cell) {
    return std::abs(cell.LinePoint().Row - at.Row) <= 1 && std::abs(cell.LinePoint().Col - at.Col) <= 1;
  }));
  Require(!hit.empty(), EC::InvalidSkillTarget);

  // CanUseBomb is still set here, so the score of the blast cannot award a bomb while it is being
  // counted.
  CountCleared(Hero(), board.Clear(hit), LineCellDamageType::Props);
  // The gauge starts empty: a bomb does not earn the next.
  m_context->NextBombScoreThreshold.Set(m_context->Score() + m_bombInterval);
  // The two thresholds mark the ends of the gauge: a score of 1,280 after the blast and an
  // interval of 500 make it run from 1,280 to 1,780.
  m_context->LastBombScoreThreshold.Set(m_context->Score());
  m_context->CanUseBomb.Set(false);
  Review(*Hero().Side);
  return Pieces::IdsOf(hit);
}

// Skills that did not come from the bag, such as gifts from pieces, are not in m_bagProps and
// pass.
int32_t LevelFight::PrepareSkill(Fighter& fighter, const HeldSkill& skill, SkillAim&) {
  const auto props = m_bagProps.find(skill.Status->EntityId());
  const bool lacksIt = props != m_bagProps.end() && CountInBag(*fighter.Player, props->second) == 0;
  return lacksIt ? EC::PropsSkillCanFireCountIsZero : EC::Success;
}

void LevelFight::DoSkillFired(Fighter& fighter, const HeldSkill& skill, const SkillAim&) {
  const auto props = m_bagProps.find(skill.Status->EntityId());
  if (props != m_bagProps.end()) Bag::TakeProps(*fighter.Player, props->second, 1);
}

void LevelFight::BuyProps(const std::string& goodsName) {
  const auto goods = RequestedDefine<GoodsDefine>(goodsName);
  Require(goods && Hero().IsPlaying(), EC::InvalidArg);
  // Only goods whose item was offered by OfferBag can be bought during the level.
  const auto sold = std::ranges::find(m_bagProps, goods->ItemName, [](const auto& entry) { return entry.second; });
  Require(sold != m_bagProps.end(), EC::InvalidArg);
  Bag::Charge(*Hero().Player, goods->CurrencyType, goods->Price);
  Bag::GiveProps(*Hero().Player, goods->ItemName, goods->Amount);
  // Raises the limit along with the bag, or IsSpent would block the new ones: after 2 of 2 uses,
  // buying 3 makes the limit 5 and leaves 3.
  Hero().Skills.at(sold->first).Status->MaxCanFireCount.Add(goods->Amount);
}

// Running out of time.

void LevelFight::Revive(bool byAd) {
  // An advert revives once in a level; paid revivals have no such limit here.
  Require(StateId() == State::BuyRebornCountdownState && !(byAd && m_hasUsedAd), EC::InvalidOperation);
  if (!byAd) ChargeRevive(*Hero().Player);
  m_hasUsedAd |= byAd;
  m_wasRevived = true;
  // The goods' Amount is in seconds: 30 gives a new clock of 30,000 ms once the pause is over.
  EnterState(State::RebornState, LevelTuning::Get().RevivePause,
             [this] { RunClock(int64_t{1000} * ReviveGoods()->Amount); });
}

void LevelFight::ChargeRevive(Player& player) const {
  // A valid VIP's free revivals are used up before anything is charged.
  if (player.IsValidVip() && player.VipFreeRebornTimes() > 0) return player.VipFreeRebornTimes.Add(-1);
  Bag::Charge(player, ReviveGoods()->CurrencyType, RevivePriceOf(player, player.IsValidVip()).Price);
}

void LevelFight::GiveUp() {
  Require(StateId() == State::BuyRebornCountdownState, EC::InvalidOperation);
  Finish(false);
}

// Closing.

void LevelFight::Finish(bool isWin) {
  // The remaining time must be read before EnterState replaces the running state. A win after a
  // revival is worth one star however much time is left; a loss has no drops and leaves
  // CompletedBattle unset.
  m_result->IsWin = isWin;
  m_result->Score = m_context->Score();
  m_result->AwardDrops.clear();
  if (isWin) {
    m_result->RemainTime = RemainingTime();
    m_result->Stars = m_wasRevived ? 1 : LevelProgress::StarsFor(*m_level, RemainingTime());
    m_result->AwardDrops = LevelProgress::RollDrops(*Hero().Player, *m_level);
    m_context->CompletedBattle.Set(true);
  }
  EnterState(State::BattleendState, FightTuning::Get().EndDuration, [this] {
    EnterState(State::BattlePreSettleState, FightTuning::Get().PreSettleDuration, [this] { Settle(); });
  });
}

// Drops are not given here. After a win the player is held for QuitTimeout, which leaves time for
// UseSettleProps to double them; after a loss there is no wait.
void LevelFight::Settle() {
  Fighter& hero = Hero();
  if (m_result->IsWin) LevelProgress::RecordPass(*hero.Player, *m_level, m_result->Stars);
  MarkSettled(hero);
  Send(hero.UserId, NotifyPVEModeSettleMsg{m_result});
  Hold(hero, m_result->IsWin ? FightTuning::Get().QuitTimeout : 0);
}

int32_t LevelFight::UseSettleProps(Fighter& fighter, const std::string& name) {
  // Needs the stage that MarkSettled sets, and works once: the flag set below refuses a second
  // doubling.
  const bool mayDouble = fighter.Progress == Fighter::Stage::Settled && m_result->IsWin && !m_isDoubled;
  if (name != FightResultPropsNameConsts::DoubleDrop || !mayDouble) return EC::InvalidOperation;
  m_isDoubled = true;
  return EC::Success;
}

void LevelFight::DoGrantAwards(Fighter& fighter) {
  // Doubling gives the drops rolled in Finish a second time, with no new roll.
  for (int round = m_isDoubled ? 2 : 1; round > 0; --round)
    LevelProgress::GiveDrops(*fighter.Player, m_result->AwardDrops);
}

}  // namespace server
