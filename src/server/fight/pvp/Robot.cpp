/*
 * Plays a fighter from the fight's ticks. Each move starts after a random pause: `Tick` first lets
 * `TrySkill` have a go, with a target from `Aim`, and links a random connectable pair only if no
 * skill went off. The time of the next move is the only state that changes here.
 */
#include "server/fight/pvp/Robot.h"

#include "common/core/Numbers.h"
#include "common/random/SafeRandom.h"
#include "models/general/EC.h"
#include "server/fight/core/FightTuning.h"
#include "server/fight/core/SkillEffects.h"

namespace server {

namespace {

EntityIdPair IdsOf(const LineCellPair& pair) { return {pair.StartCell->Id(), pair.EndCell->Id()}; }

// Levels outside the list use its nearest end: with three intervals, level 0 reads the first and
// level 9 the third. The list must not be empty.
int32_t LinkIntervalAt(int32_t level) {
  const auto& intervals = FightTuning::Get().RobotLinkIntervals;
  return intervals[std::min(std::max(level, 1), intervals.Count()) - 1];
}

}  // namespace

Robot::Robot(Ref<Fighter> fighter, int32_t level)
    : m_fighter(std::move(fighter)), m_linkInterval(LinkIntervalAt(level)) {}

void Robot::Tick(Fight& fight) {
  if (!fight.IsBattling() || !m_fighter->IsPlaying() || fight.Now() < m_fighter->BlindedUntil) return;
  if (m_nextMoveAt && fight.Now() < *m_nextMoveAt) return;
  Random& random = SafeRandom::Instance();
  // An interval of 2000 gives a pause between 1000 and 3000.
  const int64_t pause = RoundToInt(m_linkInterval * random.Next(0.5, 1.5));
  // The next move is booked before anything is tried, so a failed try costs a pause too. The first
  // tick finds no earlier booking and only starts the clock.
  const bool hasLooked = std::exchange(m_nextMoveAt, fight.Now() + pause).has_value();
  if (!hasLooked || TrySkill(fight)) return;

  LineGrid::PairList moves;
  m_fighter->Board().Grid()->DetectConnectCellPair(0, &moves);
  if (!moves.empty()) fight.Link(*m_fighter, IdsOf(random.Range(moves)));
}

bool Robot::TrySkill(Fight& fight) {
  Random& random = SafeRandom::Instance();
  if (m_fighter->Skills.empty() || random.Next(100) >= FightTuning::Get().RobotSkillPercent) return false;
  const auto [id, skill] = random.Range(m_fighter->Skills);
  SkillAim aim = Aim(fight, *skill.Define);
  // A refused skill counts as not tried, so `Tick` still links a pair in the same move.
  return fight.FireSkill(*m_fighter, id, aim) == EC::Success;
}

SkillAim Robot::Aim(const Fight& fight, const PropsSkillDefine& skill) const {
  const SkillEffect* effect = SkillEffect::Of(skill);
  SkillAim aim{effect ? effect->At : SkillAim::Kind::Nothing};
  if (aim.At == SkillAim::Kind::Pairs) {
    for (const auto& pair : m_fighter->Board().Grid()->RandomPair(skill.CellPairCount))
      aim.Pairs.push_back(IdsOf(pair));
  } else if (aim.At == SkillAim::Kind::Player) {
    auto rivals = fight.Fighters();
    std::erase_if(rivals, [&](const auto& other) { return other->Side == m_fighter->Side || !other->IsPlaying(); });
    if (!rivals.empty()) aim.UserId = SafeRandom::Instance().Range(rivals)->UserId;
  }
  return aim;
}

}  // namespace server
