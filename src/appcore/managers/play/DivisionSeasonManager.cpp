/*
 * Works out from the server's clock which season is the latest and whether it can be played now.
 * `Update` does all of this: it advances the season index, stores the state, sets one timer for
 * the next boundary, and raises the event if the state differs. The timer calls `Update` again, so
 * each run arranges the next until no boundary is left.
 */
#include "appcore/managers/play/DivisionSeasonManager.h"

#include "appcore/account/AuthController.h"
#include "common/timers/ServerTimestamp.h"
#include "models/general/Misc.h"

namespace appcore {

void DivisionSeasonManager::Start() {
  Seasons = DivisionSeason::LoadTable();
  CloseAwards = DivisionSeason::CloseAwards();
  FightRecords.clear();
  // Index and state are reset before `Update`, which advances from them and reports any state
  // other than closed as a change. The first season must exist, since `LastSeason` reads index 0.
  m_lastSeasonIndex = 0;
  m_state = DivisionSeasonState::SeasonClosed;
  Update();
  Follow(AuthController::Instance().OnLogin, [this](AuthController&, int32_t code) {
    if (code == EC::Success) Update();  // the server's clock was set again, and may have jumped
  });
  Relay<TakeDivisionSeasonPointAwardRspMsg>(OnTakePointAward, &TakeDivisionSeasonPointAwardRspMsg::Index);
  Handle(&DivisionSeasonManager::HandleGetDivisionSeasonFightRecordsRspMsg);
  Relay<TakeDivisionSeasonCloseAwardRspMsg>(OnTakeCloseAward);
}

void DivisionSeasonManager::Stop() {
  m_boundaryTimer.Stop();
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
  const IServerTimestamp& clock = ServerTimestamp::Instance();
  const DateTime now = clock.NowDateTime();
  while (NextSeason() && NextSeason()->OpenDateRange.MinValue <= now.Date()) ++m_lastSeasonIndex;
  const DivisionSeasonState old = std::exchange(m_state, LastSeason()->StateAt(now));
  // The clock counts whole seconds, so the wait ends at the boundary's second, not the millisecond before it.
  if (const auto boundary = NextBoundary(now)) {
    // At 19:59:58.700 `now` reads 19:59:58, so a boundary at 20:00:00 is 2000 ms away, less 700,
    // which leaves 1300.
    const int64_t wait = static_cast<int64_t>((*boundary - now).TotalMilliseconds()) - clock.NowInMilliseconds() % 1000;
    m_boundaryTimer.After(wait, this, &DivisionSeasonManager::Update);
  } else {
    m_boundaryTimer.Stop();
  }
  // Raised last, when the new state is stored and the timer is set.
  if (old != m_state) OnStateChanged(*this, old, m_state);
}

std::optional<DateTime> DivisionSeasonManager::NextBoundary(DateTime now) const {
  std::optional<DateTime> first;
  const auto consider = [&](DateTime moment) {
    // A boundary equal to `now` is already covered by the running `Update` and must not be waited
    // for again.
    if (moment > now && (!first || moment < *first)) first = moment;
  };
  if (const auto next = NextSeason()) {
    const DateTime start = next->OpenDateRange.MinValue;
    // `Update` compares the start with today's midnight, so a season starting at 10:00 on the 3rd
    // is first taken up at 00:00 on the 4th.
    consider(start.Date() == start ? start : start.Date().AddDays(1));  // it counts from the midnight that follows
  }
  // The window opens at its first second and closes after its last, on each day of the latest season.
  const RangeTimeSpan hours = Misc::Get()->DivisionSeasonOpenTimeRange;
  const RangeDateTime& days = LastSeason()->OpenDateRange;
  const DateTime from = std::max(now.Date(), days.MinValue.Date());
  // Two days are enough: with hours from 12:00:00 to 21:59:59, at 22:30 both of today's moments
  // are past and tomorrow's 12:00:00 is taken.
  for (const DateTime day : {from, from.AddDays(1)}) {
    if (!days.In(day)) continue;
    consider(day + hours.MinValue);
    consider(day + hours.MaxValue + TimeSpan::FromSeconds(1));
  }
  return first;
}

}  // namespace appcore
