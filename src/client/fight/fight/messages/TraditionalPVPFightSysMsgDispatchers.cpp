/*
 * Turns the events of a running fight into two kinds of message: hints, and behaviors tied to a
 * user. The constructor hooks up the handlers and seeds the ranking state; the end of the ready
 * state starts the timers. Each ranking change then goes through OnRankingChanged, which settles
 * who leads, hands him to WatchLeader, and lets WatchOvertaking compare the teams ahead of the
 * player with those of the change before. Behaviors about overtaking and rivals' skills wait for
 * m_checkRankChange, fifteen seconds into the battle; hints do not.
 */
#include "client/fight/fight/messages/TraditionalPVPFightSysMsgDispatchers.h"

#include "appcore/fight/FightManager.h"
#include "client/fight/fight/FightTexts.h"
#include "client/fight/fight/hud/FightGauges.h"
#include "client/fight/fight/messages/FightSystemMsg.h"
#include "client/fight/fight/props/PropsTarget.h"
#include "client/ui/text/Language.h"
#include "models/fight/FightStateId.h"
#include "models/fight/context/PVPFightContext.h"
#include "models/general/EC.h"

namespace client {

namespace {

using PvpDispatchers = TraditionalPVPFightSysMsgDispatchers;
using Messages = FightSystemMsgHandlersManager;

constexpr int64_t QuietMilliseconds = 15'000;
constexpr int64_t LongLeadMilliseconds = 15'000;

}  // namespace

PvpDispatchers::TraditionalPVPFightSysMsgDispatchers(IFightController& fight) : m_fight(&fight) {
  if (fight.Map()->RoomScheme == "3V3" || fight.Map()->RoomScheme == "2V2") return;
  fight.OnNotifyConnectLineCell.Add(this, [this](IFightController&, int32_t, int32_t operatorId, const auto&,
                                                 const auto&, const auto&) { OnLinked(operatorId); });
  FightManager::Instance().OnNotifyPVPFightSettleMsg.Add(this, &PvpDispatchers::OnSettled);
  fight.OnNotifyFireSkill.Add(this, [this](IFightController&, const Shared<BasePropsSkill>& skill, const auto&,
                                           const auto&) { OnSkillFired(skill); });
  fight.OnFirePropsSkillRsp.Add(this, &PvpDispatchers::OnSkillAnswered);
  fight.FightTeamsesRanking().OnRankingChanged.Add(this, &PvpDispatchers::OnRankingChanged);
  fight.OnNotifyStateChanged.Add(this, [this](int32_t oldStateId, int32_t) {
    if (oldStateId == PVPFightStateId::ReadyBattleState) OnBattleBegun();
  });
  // When the ready state is already over, OnBattleBegun will not start this timer, so it waits out
  // the rest of the quiet time here: 6 seconds in, 15000 - 6000 leaves 9000 ms.
  if (fight.StateId() > PVPFightStateId::ReadyBattleState)
    m_quietTimer.After(QuietMilliseconds - 1000 * fight.FightDurationSeconds(), this,
                       [this] { m_checkRankChange = true; });
  // Fills m_leader and m_frontTeams, so that the next change is compared with the present order.
  OnRankingChanged();
  m_leadTimer.Stop();  // nobody has earned this first lead
}

void PvpDispatchers::OnBattleBegun() {
  // The constructor has put a leader here and stopped his timer. If he stayed, a team that leads
  // from the start would not count as new in WatchLeader and would never begin its fifteen
  // seconds.
  m_leader.reset();
  m_quietTimer.After(QuietMilliseconds, this, [this] { m_checkRankChange = true; });
  m_fifthSecondTimer.After(5000, this, [this] {
    Messages::PostHint(
        Language::FirstRankAt5thSecondBattleHint(NameOf(TeamsByProgress(m_fight->FightTeams()).at(0)->Union())));
  });
}

void PvpDispatchers::OnLinked(int32_t operatorId) {
  const IFightContext& me = *m_fight->MyContext();
  // Speaks at 20, 40, 60 and so on. The test for more than 0 is needed because 0 % 20 is 0 too.
  if (operatorId == me.UserId() && me.ComboCount() > 0 && me.ComboCount() % 20 == 0)
    Messages::PostHint(Language::PlayerComboHint(me.ComboCount()));
}

void PvpDispatchers::OnSettled(const Shared<TraditionalPvpFightResult>& result) {
  if (m_fight->Map()->IsPropsMode || m_fight->StateId() != PVPFightStateId::SeriousBattlingState) return;
  // Empty when the settled user has no context in this fight; the player's own finish is left out
  // as well.
  const auto finisher = m_fight->Contexts().GetOrDefault(result->TargetUserId).As<PVPFightContext>();
  if (!finisher || finisher->UserId() == m_fight->MyContext()->UserId()) return;
  // The final phase's notice has just named him, with the time left: one notice of it is enough.
  if (finisher.Get() == m_fight->FinalPhaseOpener().Get()) return;
  Messages::PostHint(result->WinnerUnion == finisher->Union() ? Language::FirstCompleteBattleHint2(finisher->Nickname())
                                                              : Language::SomeoneCompleteBattle(finisher->Nickname()));
}

void PvpDispatchers::OnSkillFired(const Shared<BasePropsSkill>& skill) {
  if (m_checkRankChange && skill->OwnerId() != m_fight->MyContext()->UserId())
    Messages::PostBehavior(skill->Define()->Name, MsgContentType::OtherPlayerUseProps, skill->OwnerId());
}

void PvpDispatchers::OnSkillAnswered(const Shared<BasePropsSkill>& skill, int32_t targetId, int32_t errorCode) {
  if (!skill || skill->Define()->Category != LastStandSkillCategory::Attack) return;
  // A hit and an invincible target are the two answers that get a bubble at the target's card;
  // other codes pass silently here.
  if (errorCode == EC::Success)
    Messages::PostBehavior(Language::MySelfUsePropsHit(), MsgContentType::UseAttackPropsSuccess, targetId);
  if (errorCode == EC::TargetIsInvincible)
    Messages::PostBehavior(Language::MySelfUsePropsMissing(), MsgContentType::UseAttackPropsFail, targetId);
}

void PvpDispatchers::OnRankingChanged() {
  const auto ranking = TeamsByProgress(m_fight->FightTeams());
  if (ranking.empty()) return;
  // A team that only draws level with the leader, as each that finishes after the first does, leaves him the lead:
  // equal shares come in the order of the sides, which would hand the lead to the first side among them.
  const FightTeam* leader = ranking.front().Get();
  // With sides 1 and 2 both at a share of 1.0 and side 2 leading before, the ranking starts with
  // 1, but the loop finds 2 level with it and keeps 2. An empty m_leader equals no union, so the
  // front of the ranking then leads.
  for (const auto& team : ranking)
    if (team->Union() == m_leader && ClearedShare(*team) >= ClearedShare(*leader)) leader = team.Get();
  // This comes first because WatchOvertaking reads the m_leader that it stores.
  WatchLeader(*leader);
  WatchOvertaking(ranking);
}

void PvpDispatchers::WatchLeader(const FightTeam& leader) {
  if (std::exchange(m_leader, leader.Union()) != leader.Union()) {
    // Clears what the former leader had earned, so the hint about passing him appears only if he
    // had led for fifteen seconds.
    if (std::exchange(m_leaderKeptOver15Sec, false))
      Messages::PostHint(Language::SuperSurpassBattleHint(NameOf(leader.Union())));
    m_leadTimer.After(LongLeadMilliseconds, this, [this, side = leader.Union()] {
      m_leaderKeptOver15Sec = true;
      Messages::PostHint(Language::FirstRankDuration15SecondBattleHint(NameOf(side)));
    });
  }
  // Doubling avoids a rounded half: of 45 pieces, 22 give 44 and are too few, while 23 give 46.
  // The flag is exchanged last, so that it is not set before half is reached.
  if (2 * leader.TotalDestroyedPieceCount() >= leader.TotalDestroyablePieceCount() &&
      !std::exchange(m_hintedHalf, true))
    Messages::PostHint(Language::HalfCompleteBattleHint(NameOf(leader.Union())));
}

void PvpDispatchers::WatchOvertaking(const std::vector<Shared<FightTeam>>& ranking) {
  std::set<int32_t> front;
  for (const auto& team : ranking) {
    // Equal shares are ordered by union, so for a player of union 2 a level team 1 counts as ahead
    // and a level team 3 does not.
    if (m_fight->IsMyUnion(team->Union())) break;
    front.insert(team->Union());
  }
  // Stored before the quiet check, so that the first comparison after the quiet time is with the
  // latest order, not with that of the start.
  const std::set<int32_t> before = std::exchange(m_frontTeams, front);
  if (!m_checkRankChange) return;

  // Not kept up during the quiet time, unlike m_frontTeams, so the first change after it can
  // announce a leader who has been in front for a while.
  const bool hasNewLeader = std::exchange(m_announcedLeader, m_leader) != m_leader;
  for (const auto& [userId, context] : m_fight->Contexts()) {
    const bool isAhead = front.contains(context->Union());
    const bool wasAhead = before.contains(context->Union());
    if (isAhead && !wasAhead)
      Messages::PostBehavior(Language::OtherPlayerSurpassMe(), MsgContentType::CaughtByOtherPlayer, userId);
    if (wasAhead && !isAhead)
      Messages::PostBehavior(Language::OtherPlayerSurpassByMe(), MsgContentType::CatchOtherPlayer, userId);
    // Posted last, since a card shows the latest message: a rival who passes the player and takes
    // first place in one step ends up with this one.
    if (isAhead && hasNewLeader && context->Union() == m_leader)
      Messages::PostBehavior(Language::OtherPlayerGetFirstPlace(), MsgContentType::OtherPlayerGetFirstPlace, userId);
  }
}

std::string PvpDispatchers::NameOf(int32_t side) const {
  for (const auto& [userId, context] : m_fight->Contexts()) {
    if (context->Union() == side) return context.As<PVPFightContext>()->Nickname();
  }
  return {};
}

}  // namespace client
