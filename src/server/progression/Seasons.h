#pragma once

#include "models/general/GameMode.h"
#include "models/progression/DivisionSeason.h"
#include "server/core/Feature.h"
#include "server/core/Rounds.h"

namespace models {
struct MissionDefine;
}

namespace serialisation {
struct GetDivisionSeasonFightRecordsReqMsg;
struct GetDivisionSeasonFightRecordsRspMsg;
struct TakeDivisionSeasonCloseAwardReqMsg;
struct TakeDivisionSeasonPointAwardReqMsg;
}  // namespace serialisation

namespace server {

// What a ranked fight adds to the season's figures.
struct SeasonFight {
  int64_t FightId{};
  int32_t Place{};  // from 1
  bool IsWin{};
  int32_t KillCount{};
  int32_t MaxComboCount{};
  int32_t ErasedCellsCount{};
  int32_t Duration{};  // in seconds
  int32_t ExpDelta{};
  int32_t UsedProps{};
  int32_t AttackProps{};  // skills fired at rivals
};

// The seasons of ranked play: each player's course through the season that runs, the awards of its track, and at its
// end the close award of the division reached. A player moves into a new season when they are next seen.
class Seasons : public Feature<Seasons> {
 public:
  static constexpr size_t MaxFightRecords = 50;  // kept of each player, the newest

  void Start();

  // The last season that has begun by now, or the first while none has.
  static Shared<DivisionSeason> Latest();
  // The season that can be played at this moment, or none.
  static Shared<DivisionSeason> Open();
  // Whether a fight of that mode counts for the mission: a season mission counts only ranked fights of its season.
  static bool Counts(const MissionDefine& mission, GameMode mode);
  // Adds the fight to the player's course of the open season and to its history. Outside a season it counts nowhere.
  static void CountFight(Player& player, const SeasonFight& fight);
  // Moves the player into the latest season when they are still in an earlier one; returns whether it did.
  static bool Renew(Player& player);

 private:
  void TakePointAward(Player& player, const TakeDivisionSeasonPointAwardReqMsg& request);
  GetDivisionSeasonFightRecordsRspMsg GetFightRecords(Player& player, const GetDivisionSeasonFightRecordsReqMsg&);
  void TakeCloseAward(Player& player, const TakeDivisionSeasonCloseAwardReqMsg&);

  Rounds m_rounds{"Seasons"};
};

}  // namespace server
