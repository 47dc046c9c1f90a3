#include "appcore/managers/play/DivisionSeasonManager.h"

#include "common/timers/ServerTimestamp.h"

namespace appcore {

void DivisionSeasonManager::Start() {
  Seasons = DivisionSeason::LoadTable();
  CloseAwards = DivisionSeason::CloseAwards();
  FightRecords.clear();
  m_lastSeasonIndex = 0;
  m_state = DivisionSeasonState::SeasonClosed;
  m_updateTimer.Every(UpdateTimerInterval, this, &DivisionSeasonManager::Update);
  Update();
  Relay<TakeDivisionSeasonPointAwardRspMsg>(OnTakePointAward, &TakeDivisionSeasonPointAwardRspMsg::Index);
  Handle(&DivisionSeasonManager::HandleGetDivisionSeasonFightRecordsRspMsg);
  Relay<TakeDivisionSeasonCloseAwardRspMsg>(OnTakeCloseAward);
}

void DivisionSeasonManager::Stop() {
  m_updateTimer.Stop();
  Manager::Stop();
}

Shared<DivisionSeason> DivisionSeasonManager::CurrentSeason() const {
  return m_state == DivisionSeasonState::TodayOpened ? LastSeason() : nullptr;
}

Shared<DivisionSeason> DivisionSeasonManager::NextSeason() const {
  return Seasons.HasIndex(m_lastSeasonIndex + 1) ? Seasons[m_lastSeasonIndex + 1] : nullptr;
}

void DivisionSeasonManager::HandleGetDivisionSeasonFightRecordsRspMsg(
    const GetDivisionSeasonFightRecordsRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) FightRecords = answer.Records;
  OnGetFightRecords(*this, answer.ErrorCode);
}

void DivisionSeasonManager::Update() {
  const DateTime now = ServerTimestamp::Instance().NowDateTime();
  while (NextSeason() && NextSeason()->OpenDateRange.MinValue <= now.Date()) ++m_lastSeasonIndex;
  const DivisionSeasonState old = std::exchange(m_state, LastSeason()->StateAt(now));
  if (old != m_state) OnStateChanged(*this, old, m_state);
}

}  // namespace appcore
