/*
 * Watches the events of a last stand and turns chosen moments into hints, posted through the
 * shared message manager for whichever handler listens. Most handlers first drop events that do
 * not concern the player, then compare a count with fixed values, so other counts pass in silence.
 * The one state kept between events is m_inDanger, which lets the end of a danger be told from a
 * board that was never in it.
 */
#include "client/fight/fight/messages/LastStandFightSystemMsgDispatchers.h"

#include "client/fight/fight/FightTexts.h"
#include "client/fight/fight/messages/FightSystemMsg.h"
#include "client/fight/fight/messages/LastStandRules.h"
#include "client/ui/text/Language.h"
#include "common/records/MemberName.h"

namespace client {

namespace {

using LastStandDispatchers = LastStandFightSystemMsgDispatchers;
using Messages = FightSystemMsgHandlersManager;

}  // namespace

LastStandDispatchers::LastStandFightSystemMsgDispatchers(LastStandFightController& fight) : m_fight(&fight) {
  fight.OnNotifyPlayerOut.Add(this, &LastStandDispatchers::OnPlayerOut);
  fight.OnNotifyAttackTargetsChanged.Add(this, &LastStandDispatchers::OnAttackTargetsChanged);
  fight.OnNotifyFireSkill.Add(this, &LastStandDispatchers::OnSkillFired);
  fight.MyContext()->PropertyChanged.Add(this, &LastStandDispatchers::OnMyPropertyChanged);
  fight.MyLineGrid()->OnDestroyableCellCountChanged.Add(this, &LastStandDispatchers::OnMyBoardChanged);
  fight.NotifyLastStandSpawnerIntervalChanged.Add(this, [](int64_t oldInterval, int64_t newInterval) {
    // A shorter interval means that pieces come faster; a longer one passes without a hint.
    if (newInterval < oldInterval) Messages::PostHint(Language::LastStandHintMsg6());
  });
  // Takes the starting state of the board. It posts nothing, because m_inDanger is still false
  // before the call.
  OnMyBoardChanged();
}

void LastStandDispatchers::OnPlayerOut(const LastStandFightController::Player& player, const Ids& attackerIds) {
  const auto me = m_fight->MyLastStandContext();
  // The player must be among the attackers; knock-outs by others bring no hint.
  if (std::ranges::count(attackerIds, me->UserId()) == 0) return;
  const auto count = static_cast<int32_t>(me->DefeatedUnionsId.size());
  // At 3, 5, 8 and 10 defeated unions the hint gives the count; at others, such as 4, it names the
  // player who went out.
  const bool isMilestone = count == 3 || count == 5 || count == 8 || count == 10;
  Messages::PostHint(isMilestone ? Language::LastStandHintMsg1(count) : Language::LastStandHintMsg2(player->Nickname()),
                     MsgContentType::Kill);
}

void LastStandDispatchers::OnAttackTargetsChanged(int32_t userId, const Ids& oldUnions, const Ids& newUnions) {
  const IFightContext& me = *m_fight->MyContext();
  // Both lists are checked because a rival may turn towards the player or away. The player's own
  // change of targets is left out.
  if (userId == me.UserId() || !(Names(oldUnions, me.Union()) || Names(newUnions, me.Union()))) return;
  const int32_t count = AimedAtCount(*m_fight, me.Union());
  if (count == 1) Messages::PostHint(Language::LastStandHintMsg3(), MsgContentType::BeAimedAt);
  if (count == 2) Messages::PostHint(Language::LastStandHintMsg4(), MsgContentType::BeAimedAt);
  if (count == 11) Messages::PostHint(Language::LastStandHintMsg5(), MsgContentType::BeAimedAt);
}

void LastStandDispatchers::OnSkillFired(const Shared<BasePropsSkill>&, const Shared<IFightContext>& attacker,
                                        const Shared<IFightContext>&) {
  if (attacker != m_fight->MyContext()) return;
  if (attacker->UsingPropsTimes() == 10) Messages::PostHint(Language::LastStandHintMsg7(), MsgContentType::UseProps);
  if (attacker->UsingPropsTimes() == 30) Messages::PostHint(Language::LastStandHintMsg8(), MsgContentType::UseProps);
}

void LastStandDispatchers::OnMyPropertyChanged(std::string_view name) {
  static const MemberName<LastStandModeFightContext> maxCombo = &LastStandModeFightContext::MaxComboCount;
  // Each property of the context reports here, so all but the best combo are turned away.
  if (name != maxCombo) return;
  const int32_t combo = m_fight->MyContext()->MaxComboCount();
  if (combo == 50) Messages::PostHint(Language::LastStandHintMsg9(), MsgContentType::Combo);
  if (combo == 100) Messages::PostHint(Language::LastStandHintMsg10(), MsgContentType::Combo);
}

void LastStandDispatchers::OnMyBoardChanged() {
  // Stores the new state and returns the old in one step. With 200 cells, 175 of them destroyable
  // and 15 empty, the board is in danger, as 25 is below 30 and 15 below 21; when the empty cells
  // reach 21 the danger is over and the hint is posted.
  const bool wasInDanger = std::exchange(m_inDanger, IsInDanger(*m_fight->MyLineGrid()));
  if (wasInDanger && !m_inDanger) Messages::PostHint(Language::LastStandHintMsg11(), MsgContentType::Danger);
}

}  // namespace client
