#include "client/fight/settlement/views/WatchOffer.h"

#include "appcore/fight/FightManager.h"
#include "client/fight/settlement/views/ResultRoads.h"
#include "engine/scene/Binding.h"

namespace client {

COMPONENT(WatchOffer, OnClickSpectate);

void WatchOffer::Offer(const PvpResult& result) {
  Withdraw();
  m_result = result;
  if (!CanWatchTheRest(*result)) return;
  SetActive(true);
  // Those who played on finish one by one, and the last of them ends the race; or their time does, which the fight's
  // state tells a moment before the last settlement comes.
  FightManager& fights = FightManager::Instance();
  m_whileOffered.Add(fights.OnNotifyPVPFightSettleMsg, this, [this](const PvpResult& news) {
    if (news->BattleEnded || !CanWatchTheRest(*m_result)) Withdraw();
  });
  if (const auto& fight = fights.Controller()) {
    m_whileOffered.Add(fight->OnNotifyStateChanged, this, [this](int32_t, int32_t) {
      if (!CanWatchTheRest(*m_result)) Withdraw();
    });
  }
}

void WatchOffer::Withdraw() {
  m_whileOffered.Clear();
  SetActive(false);
}

void WatchOffer::OnClickSpectate() {
  if (!m_result) return;
  const Shared<PvpLine> me = MyLineOf(*m_result);
  WatchTheRest(me ? me->SpentTime : m_result->SpentTime);
}

}  // namespace client
