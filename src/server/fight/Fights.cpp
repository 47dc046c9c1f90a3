/*
 * Keeps track of who is in which fight, in two maps: m_fights while a person is in one, and m_left
 * from when they leave it until it closes. The handlers that Start adds to each fight do the
 * moving, so a fight opened in another way would not be tracked.
 */
#include "server/fight/Fights.h"

#include "server/fight/pvp/ClassicFight.h"
#include "server/fight/pvp/LastStandFight.h"

namespace server {

void Fights::Start(const Shared<Fight>& fight) {
  for (const int32_t userId : fight->Setup().People()) {
    // Leaving comes before Forget, because leaving files the old fight in m_left and Forget then
    // takes it out.
    if (const auto previous = Of(userId)) previous->Leave(*previous->FindFighter(userId));
    Forget(userId);
  }
  fight->OnFighterLeft.Add(this, [this](Fight& left, Fighter& fighter) {
    m_fights.erase(fighter.UserId);
    if (!fighter.IsRobot()) m_left[fighter.UserId] = &left;
  });
  fight->OnClosed.Add(this, [this](Fight& closed) {
    for (const int32_t userId : closed.Setup().People()) {
      const auto found = m_left.find(userId);
      // The person may have left a later fight since, and that entry has to stay; only one for
      // this fight, or for a fight that no longer exists, is dropped.
      if (found != m_left.end() && (found->second == &closed || !found->second)) m_left.erase(found);
    }
  });
  fight->Open();
  for (const int32_t userId : fight->Setup().People()) m_fights[userId] = fight;
}

Shared<Fight> Fights::StartPvp(FightSetup setup) {
  const bool isLastStand = setup.Map->GameMode == GameMode::LastStand;
  auto fight = isLastStand ? Shared<Fight>(New<LastStandFight>(setup)) : New<ClassicFight>(setup);
  Start(fight);
  return fight;
}

Shared<Fight> Fights::Of(int32_t userId) const {
  const auto found = m_fights.find(userId);
  return found == m_fights.end() ? nullptr : found->second;
}

bool Fights::IsFighting(int32_t userId) const {
  const auto fight = Of(userId);
  // Of also finds a fighter who has been settled but has not left; the stage tells the two apart.
  return fight && fight->FindFighter(userId)->Progress == Fighter::Stage::Playing;
}

bool Fights::IsWaiting(int32_t userId) const {
  return std::ranges::any_of(m_waiting, [userId](const auto& isWaiting) { return isWaiting(userId); });
}

// One who has left a fight may still be told how it ends, until then.
void Fights::Forget(int32_t userId) {
  const auto found = m_left.find(userId);
  if (found == m_left.end()) return;
  const auto left = found->second.Lock();
  m_left.erase(found);
  if (left) left->Forget(userId);
}

void Fights::LeaveIfSettled(int32_t userId) {
  const auto fight = Of(userId);
  if (fight && !IsFighting(userId)) fight->Leave(*fight->FindFighter(userId));
}

}  // namespace server
