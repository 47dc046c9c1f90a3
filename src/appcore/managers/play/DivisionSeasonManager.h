#pragma once

#include "appcore/managers/Manager.h"
#include "common/timers/Timer.h"
#include "models/progression/DivisionSeason.h"
#include "serialisation/progression/SeasonMessages.h"

namespace appcore {

// Follows the server's clock through the seasons of ranked play, and claims their awards.
class DivisionSeasonManager : public Manager<DivisionSeasonManager> {
 public:
  static constexpr int64_t UpdateTimerInterval = 1000;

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

  int32_t m_lastSeasonIndex = 0;
  DivisionSeasonState m_state = DivisionSeasonState::SeasonClosed;
  Timer m_updateTimer{TimerType::System, "DivisionSeasonManager.UpdateTimer"};
};

}  // namespace appcore
