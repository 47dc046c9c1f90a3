/*
 * Fills one card for each player of a last stand and keeps the cards and the cannon up to date.
 * The manager takes cards from a pool, maps them by user id and refreshes them all when the
 * player's bonus or hunted union, anyone's targets or the set of survivors changes. An attack by
 * the player is turned into card positions for the cannon. UnInit must run before the cards go
 * back to the pool, as each card holds a player and may have a timer running.
 */
#include "client/fight/fight/laststand/LastStandPlayerStatus.h"

#include "client/fight/fight/FightTexts.h"
#include "client/fight/fight/board/OthersCellCheckerboard.h"
#include "client/fight/fight/laststand/LastStandCannon.h"
#include "client/fight/fight/messages/LastStandRules.h"
#include "client/ui/Views.h"
#include "client/widgets/player/HeadIcon.h"
#include "common/records/MemberName.h"

namespace client {

COMPONENT(LastStandPlayerStatus, _playerHeadIcon, _nickName, _aimAtByText, _checkerboard, _koEffectDuration);

void LastStandPlayerStatus::Init(LastStandFightController& fight, const LastStandFightController::Player& player) {
  m_player = player;
  const bool isMine = fight.IsMyUnion(player->Union());
  GetNode().Set("own", isMine);
  GetNode().Set("team", player->Union());
  _playerHeadIcon->Refresh(player->UserId(), player->HeadIcon(), player->HeadFrame());
  _nickName->SetText(player->Nickname());
  // The small board is for rivals whose grid is known; the player's own card goes without.
  if (const auto grid = fight.LineGridOf(player->Union()); grid && !isMine)
    _checkerboard->Init(fight.Map()->GameMode, player, grid, fight.LineGridFileDefine());
}

void LastStandPlayerStatus::UnInit() {
  m_koTimer.Stop();
  // The stopped timer can no longer clear this flag, and a pooled card would show the effect for
  // its next player.
  GetNode().Set("knockingOut", false);
  _checkerboard->UnInit();
  // GetUnion and Refresh read m_player, so neither may be called from here until the next Init.
  m_player.Reset();
}

void LastStandPlayerStatus::Refresh(const LastStandFightController& fight) {
  const auto me = fight.MyLastStandContext();
  GetNode().Set("out", m_player->Out());
  GetNode().Set("defeated", Names(me->DefeatedUnionsId, GetUnion()));
  GetNode().Set("aimed", Names(me->AttackTargetsUnion, GetUnion()));
  GetNode().Set("hunted", me->HuntTargetUnion() == GetUnion());
  // The number of attackers goes on the player's own card alone.
  if (m_player == me) _aimAtByText->SetText(Language::LastStandAimAtBy(AimedAtCount(fight, GetUnion())));
}

void LastStandPlayerStatus::ShowKnockOut() {
  GetNode().Set("knockingOut", true);
  // The duration is in seconds and the timer counts milliseconds: 0.9 becomes 900.
  m_koTimer.After(std::lround(1000 * _koEffectDuration), this, [this] { GetNode().Set("knockingOut", false); });
}

COMPONENT(LastStandPlayerStatusManager, _playersParent, _lastStandCannon);

void LastStandPlayerStatusManager::Init(LastStandFightController& fight) {
  UnInit();
  m_fight = &fight;
  for (const auto& [userId, context] : fight.Contexts()) {
    LastStandPlayerStatus& status = _playersParent.GetPoolObj();
    status.Init(fight, context.As<LastStandModeFightContext>());
    m_playerStatuses[userId] = &status;
  }
  static const MemberName<LastStandModeFightContext> attack = &LastStandModeFightContext::ATKAddition,
                                                     hunted = &LastStandModeFightContext::HuntTargetUnion;
  m_whileBound.Add(fight.MyContext()->PropertyChanged, this, [this](std::string_view name) {
    // The context reports each change by name, so unrelated properties are passed over without
    // touching the cards.
    if (name == attack || name == hunted) Refresh();
  });
  m_whileBound.Add(fight.OnNotifyAttackTargetsChanged, this, &LastStandPlayerStatusManager::Refresh);
  m_whileBound.Add(fight.OnNotifyPlayerOut, this, &LastStandPlayerStatusManager::OnPlayerOut);
  m_whileBound.Add(fight.OnNotifyLastStandLaunchAttack, this, &LastStandPlayerStatusManager::OnLaunchAttack);
  Refresh();
}

void LastStandPlayerStatusManager::UnInit() {
  // Cleared first, so that no event refreshes cards while they are being taken down.
  m_whileBound.Clear();
  for (const auto& [userId, status] : std::exchange(m_playerStatuses, {})) status->UnInit();
  _playersParent.CleanPool();
  _lastStandCannon->Reset();
}

Ref<LastStandPlayerStatus> LastStandPlayerStatusManager::GetPlayerStatus(int32_t userId) const {
  const auto found = m_playerStatuses.find(userId);
  return found == m_playerStatuses.end() ? nullptr : found->second;
}

void LastStandPlayerStatusManager::Refresh() {
  _lastStandCannon->SetATKAddition(m_fight->MyLastStandContext()->ATKAddition());
  for (const auto& [userId, status] : m_playerStatuses) status->Refresh(*m_fight);
}

void LastStandPlayerStatusManager::OnPlayerOut(const LastStandFightController::Player& player,
                                               const LastStandFightController::Ids&) {
  const auto status = GetPlayerStatus(player->UserId());
  // The effect is for unions that the player has defeated; when others knock someone out, the card
  // just changes in Refresh.
  if (status && Names(m_fight->MyLastStandContext()->DefeatedUnionsId, player->Union())) status->ShowKnockOut();
  Refresh();
}

void LastStandPlayerStatusManager::OnLaunchAttack(int32_t attackerId, const LastStandFightController::Ids& unions) {
  // The cannon belongs to the player, so attacks by others do not fire it.
  if (attackerId != m_fight->MyContext()->UserId()) return;
  std::vector<Vec2> targets;
  for (const auto& [userId, status] : m_playerStatuses) {
    // One attack may name several unions, and each card whose union is named adds its own place.
    if (Names(unions, status->GetUnion())) targets.push_back(status->GetNode().Position());
  }
  _lastStandCannon->Fire(targets);
}

}  // namespace client
