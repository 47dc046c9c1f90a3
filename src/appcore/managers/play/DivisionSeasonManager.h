#pragma once

#include "appcore/shell/Manager.h"
#include "common/timers/Timer.h"
#include "models/progression/DivisionSeason.h"
#include "serialisation/progression/SeasonMessages.h"

namespace appcore {

// Follows the server's clock through the seasons of ranked play, and claims their awards. It looks at the clock only
// at the next moment that can change the state (a daily window's opening or closing, a season's start or end), and
// again whenever a sign-in tells the server's time anew.
class DivisionSeasonManager : public Manager<DivisionSeasonManager> {
 public:
  List<Shared<DivisionSeason>> Seasons;
  List<List<std::string>> CloseAwards;  // by division
  List<Shared<DivisionSeasonFightRecord>> FightRecords;

  // With the old state and the new.
  Notice<DivisionSeasonState, DivisionSeasonState> OnStateChanged;
  // With the award's index.
  Answer<int32_t> OnTakePointAward;
  Answer<> OnGetFightRecords, OnTakeCloseAward;

  void Start();
  void Stop();

  DivisionSeasonState State() const { return m_state; }
  // The last that has begun, or the first while none has. It never moves back.
  int32_t LastSeasonIndex() const { return m_lastSeasonIndex; }
  Shared<DivisionSeason> LastSeason() const { return Seasons[m_lastSeasonIndex]; }
  // Empty unless it can be played right now.
  Shared<DivisionSeason> CurrentSeason() const;
  Shared<DivisionSeason> NextSeason() const;

  int32_t TakePointAward(int32_t index) { return SendRequest(TakeDivisionSeasonPointAwardReqMsg{index}); }
  int32_t GetFightRecords() { return SendRequest(GetDivisionSeasonFightRecordsReqMsg{}); }
  int32_t TakeCloseAward() { return SendRequest(TakeDivisionSeasonCloseAwardReqMsg{}); }

 private:
  void HandleGetDivisionSeasonFightRecordsRspMsg(const GetDivisionSeasonFightRecordsRspMsg& answer);
  void Update();
  // The first moment after `now` at which the state or the latest season can change; none once nothing is to come.
  std::optional<DateTime> NextBoundary(DateTime now) const;

  int32_t m_lastSeasonIndex = 0;
  DivisionSeasonState m_state = DivisionSeasonState::SeasonClosed;
  Timer m_boundaryTimer{TimerType::System, "DivisionSeasonManager.BoundaryTimer"};
};

}  // namespace appcore
