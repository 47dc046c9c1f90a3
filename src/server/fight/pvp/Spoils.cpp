/*
 * Turns a player's standing in a fight into score, points and perhaps a box. The constructor works
 * these out, `UseBonus` may change them, both `Describe` methods copy them into results, and
 * `Grant` writes them to the player. A bonus therefore has to come before `Grant`, and shows only
 * in results described after it. The protection chosen at the settlement is remembered, because
 * `GrantRanked` has to use up whatever paid for it.
 */
#include "server/fight/pvp/Spoils.h"

#include "models/economy/VipLevelManager.h"
#include "models/economy/props/Props.h"
#include "models/general/EC.h"
#include "models/general/Expiry.h"
#include "models/player/BoxHelper.h"
#include "models/player/Player.h"
#include "models/progression/DivisionManager.h"
#include "models/progression/ScoreManager.h"
#include "server/core/Store.h"
#include "server/fight/core/FightTuning.h"
#include "server/progression/Achievements.h"
#include "server/progression/Missions.h"
#include "server/services/Bag.h"
#include "server/services/FindOrAdd.h"

namespace server {

namespace {

using Protection = ModifyFightResultScoreReason;

// Experience below 0 is looked up as 0.
int32_t DivisionAt(int32_t exp) { return DivisionManager::Instance().GetItem(std::max(exp, 0))->Division; }

// The limit is set anew from the tuning and may drop below what was already handed out: a limit of
// 100 with 120 dropped leaves 0, not -20.
int32_t PointsLeftThisWeek(const Player& player) {
  return std::max(player.PVPWeeklyDropMaxPoint() - player.PVPWeeklyDroppedPoint(), 0);
}

// A whole percentage, rounded down: 15 percent of 50 is 7. A loss gets no share, so VIP never
// makes it bigger.
int32_t VipShare(const Player& player, VipPrivilegeType type, int32_t amount) {
  const auto privilege = player.IsValidVip() && amount > 0 ? player.GetValidVipBasePrivilege(type) : nullptr;
  return privilege ? amount * privilege->Amount / 100 : 0;
}

// Empty when the bag holds none.
Shared<PropsRecord> FindProps(const Player& player, PropsType type) {
  for (const auto& [id, stack] : player.PropsRecords) {
    if (stack->Define()->PropsType == type && stack->Count() > 0 && !stack->IsExpired()) return stack;
  }
  return nullptr;
}

// Searches the bag again, since the stack seen at the settlement may be gone or expired by the
// time of the grant. Nothing is taken then.
void UseProps(Player& player, PropsType type) {
  if (const auto stack = FindProps(player, type)) Bag::TakeProps(player, stack->DefineName(), 1);
}

void AddBox(Player& player, const std::string& name) {
  const auto box = New<Box>();
  box->Id.Set(Store::Instance().NextId("Box"));
  box->DefineName.Set(name);
  player.Boxes.Add(box->Id(), box);
  FindOrAdd(player.BoxLimits, name).Count.Add(1);
}

}  // namespace

// Modes that are neither casual nor ranked leave every amount at zero. The place of a deserter is
// replaced before any amount is read, because `AtPlace` works from `m_standing`.
Spoils::Spoils(Shared<Player> player, const Standing& standing) : m_player(player), m_standing(standing) {
  if (standing.Mode != GameMode::Fun && !IsRanked()) return;
  if (standing.HasDeserted) m_standing.Place = standing.PlaceCount;
  const PlaceAwards& awards = FightTuning::Get().Awards;
  m_score = AtPlace(IsRanked() ? awards.DivisionExp : awards.Score);
  m_points = standing.HasDeserted ? 0 : AtPlace(awards.Points);
  // Even the last place may carry a gain, which a deserter must not get: 5 becomes 0, while -10
  // stays.
  if (standing.HasDeserted) m_score = std::min(m_score, 0);

  // Robots keep the plain amounts of their place, without VIP shares, weekly limit, protection or
  // box.
  if (player->IsRobot()) return;
  AddVipShares(*player);
  // Comes after the VIP share, so the share counts towards the weekly limit as well.
  m_points = std::min(m_points, PointsLeftThisWeek(*player));
  if (IsRanked()) Protect(*player);
  if (const auto box = standing.HasDeserted ? nullptr : BoxHelper::Drop(*player, standing.IsWin)) m_boxName = box->Name;
}

bool Spoils::IsRanked() const {
  return m_standing.Mode == GameMode::Competition || m_standing.Mode == GameMode::LastStand;
}

// Spreads the places evenly over a list of any length and rounds to the nearest entry. With 8
// places and 4 amounts, place 1 reads index 0, place 3 reads (2 * 3 + 3) / 7 = 1 and place 8 reads
// 3. A lone place reads the first entry, as `steps` is at least 1.
int32_t Spoils::AtPlace(const List<int32_t>& amounts) const {
  const int32_t steps = std::max(m_standing.PlaceCount - 1, 1);
  return amounts[((m_standing.Place - 1) * (amounts.Count() - 1) + steps / 2) / steps];
}

// Ranked score is division experience and gets no share; points get theirs in either kind of
// fight.
void Spoils::AddVipShares(const Player& player) {
  const int32_t score = IsRanked() ? 0 : VipShare(player, VipPrivilegeType::ScoreFightAddition, m_score);
  m_hasVipShare = score > 0;
  m_score += score;
  m_points += VipShare(player, VipPrivilegeType::CoinFightAddition, m_points);
}

// A fall from a division is forgiven once after each promotion; after that it takes a guard from the bag, or an ad.
void Spoils::Protect(const Player& player) {
  // Experience cannot go below 0: a loss of 30 with 12 left becomes -12.
  m_score = std::max(m_score, -player.DivisionExp());
  // Worked out from the unprotected loss and left standing when a protection sets the score to 0.
  // `Describe` and `UseBonus` both need to know that a fall was at stake.
  m_wouldFallDown = DivisionAt(player.DivisionExp() + m_score) < DivisionAt(player.DivisionExp());
  if (m_score >= 0 || m_standing.HasDeserted) return;
  // The free protection is tried first, so that no guard is spent while it lasts. The score guard
  // comes last and covers any loss, with or without a fall.
  if (m_wouldFallDown && player.DivisionInProtection()) {
    m_protection = Protection::SysProtectDivision;
  } else if (m_wouldFallDown && FindProps(player, PropsType::DivisionProtection)) {
    m_protection = Protection::PropsProtectDivision;
  } else if (FindProps(player, PropsType::DivisionScoreProtection)) {
    m_protection = Protection::PropsProtectScore;
  }
  if (m_protection != Protection::None) m_score = 0;
}

void Spoils::Describe(IRankModeFightResult& result) const {
  result.Score = m_score;
  result.IsWin = m_standing.IsWin;
  result.Ranking = m_standing.Place;
  result.DivisionFallDown = m_wouldFallDown;
  // A score guard that covers a loss without a fall shows up only as the reason, not as division
  // protection.
  result.AppliedDivisionProtection = m_wouldFallDown && m_protection != Protection::None;
  result.ModifyScoreReason = m_protection;
}

void Spoils::Describe(TraditionalPvpPlayerFightResult& line) const {
  line.Score = m_score;
  line.DroppedPoint = m_points;
  line.UseVipScoreAddition = m_hasVipShare;
  if (!m_boxName.empty()) line.DroppedBoxDefineName = m_boxName;
}

int32_t Spoils::UseBonus(const std::string& name) {
  // Doubling is only noted here and takes effect in `Grant`; a second request is refused.
  if (name == FightResultPropsNameConsts::DoubleDrop) {
    return std::exchange(m_isDoubled, true) ? EC::InvalidOperation : EC::Success;
  }
  if (name != FightResultPropsNameConsts::ProtectDivision) return EC::InvalidArg;
  // The ad helps only against a fall that nothing else has averted, and only while the player's
  // own flag for it is set.
  if (!m_wouldFallDown || m_protection != Protection::None || !m_player->DivisionInProtectionByAd())
    return EC::InvalidOperation;
  m_protection = Protection::AdProtectDivision;
  m_score = 0;
  return EC::Success;
}

void Spoils::Grant() const {
  const Shared<Player>& player = m_player;
  if (IsRanked()) GrantRanked(*player);
  if (m_standing.Mode == GameMode::Fun) GrantCasual(*player);

  // The limit is applied again, since doubling may pass it and the week's count may have moved
  // since the settlement: 60 doubled is 120, but with 80 left the player gets 80.
  const int32_t points = std::min(m_isDoubled ? 2 * m_points : m_points, PointsLeftThisWeek(*player));
  Bag::Give(*player, CurrencyType::Coin, points);
  player->PVPWeeklyDroppedPoint.Add(points);
  // With the box slots full, the box is dropped without a replacement.
  if (!m_boxName.empty() && player->Boxes.Count() < Box::MaxCount) AddBox(*player, m_boxName);

  if (m_standing.HasDeserted) return;
  // A mission that lists no modes accepts them all, but the season still has its say.
  const auto counts = [this](const MissionDefine& mission) {
    return (mission.GameModes.empty() || mission.GameModes.Contains(m_standing.Mode)) &&
           Seasons::Counts(mission, m_standing.Mode);
  };
  Missions::Advance(*player, "FightMission", counts);
  if (m_standing.IsWin) Missions::Advance(*player, "WinFightMission", counts);
  if (m_standing.IsWin) Achievements::Advance(*player, "WinFightAchievement");
}

void Spoils::GrantCasual(Player& player) const {
  player.Score.Set(ScoreManager::Instance().ClampScore(player.Score() + m_score));
  player.MaxScore.Set(std::max(player.MaxScore(), player.Score()));
  player.FunTimes.Add(1);
  player.FunWinTimes.Add(m_standing.IsWin);
  player.FunContinuousWinTimes.Set(m_standing.IsWin ? player.FunContinuousWinTimes() + 1 : 0);
}

void Spoils::GrantRanked(Player& player) const {
  Seasons::Renew(player);  // so that the fight counts for the season that it was played in
  if (m_protection == Protection::SysProtectDivision) player.DivisionInProtection.Set(false);
  if (m_protection == Protection::AdProtectDivision) player.DivisionInProtectionByAd.Set(false);
  if (m_protection == Protection::PropsProtectDivision) UseProps(player, PropsType::DivisionProtection);
  if (m_protection == Protection::PropsProtectScore) UseProps(player, PropsType::DivisionScoreProtection);
  // Compared before the experience is added below, as both sides start from the old value. A
  // promotion renews both the free protection and the one by ad.
  if (DivisionAt(player.DivisionExp() + m_score) > DivisionAt(player.DivisionExp())) {
    player.DivisionInProtection.Set(true);
    player.DivisionInProtectionByAd.Set(true);
  }
  player.DivisionExp.Add(m_score);
  player.MaxDivisionExp.Set(std::max(player.MaxDivisionExp(), player.DivisionExp()));
  // Season points come straight from the table, untouched by VIP shares, doubling and the weekly
  // limit.
  player.DivisionSeasonPoint.Add(m_standing.HasDeserted ? 0 : AtPlace(FightTuning::Get().Awards.Points));
  if (!m_standing.HasDeserted) {
    // The caller's feats are copied and completed with place, outcome and the experience after any
    // protection.
    SeasonFight fight = m_standing.Feats;
    fight.Place = m_standing.Place;
    fight.IsWin = m_standing.IsWin;
    fight.ExpDelta = m_score;
    Seasons::CountFight(player, fight);
  }
  player.CompetitionTimes.Add(1);
  player.CompetitionWinTimes.Add(m_standing.IsWin);
  if (m_standing.Mode == GameMode::LastStand)
    player.LastStandWinStreak.Set(m_standing.IsWin ? player.LastStandWinStreak() + 1 : 0);
}

void Spoils::RenewWeeklyLimit(Player& player) {
  // The limit follows the tuning on every call, while the count restarts only once the reset time
  // has passed.
  player.PVPWeeklyDropMaxPoint.Set(FightTuning::Get().WeeklyPointLimit);
  if (Expiry::IsAhead(player.PVPWeeklyDropMaxPointResetTimestamp())) return;
  // The search starts tomorrow, so a call on a Monday finds the Monday a week later, and one on a
  // Sunday the next day.
  DateTime monday = DateTime::Now().Date().AddDays(1);
  while (monday.DayOfWeek() != DayOfWeek::Monday) monday = monday.AddDays(1);
  player.PVPWeeklyDropMaxPointUpdateTime.Set(monday);
  player.PVPWeeklyDroppedPoint.Set(0);
}

}  // namespace server
