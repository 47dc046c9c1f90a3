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
  // Those who played on finish one by one, and the last of them ends the race.
  m_whileOffered.Add(FightManager::Instance().OnNotifyPVPFightSettleMsg, this, [this](const PvpResult& news) {
    if (news->BattleEnded || !CanWatchTheRest(*m_result)) Withdraw();
  });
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
