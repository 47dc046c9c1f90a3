#pragma once

#include <string>
#include "common/core/Shared.h"

namespace models {

// The texts that client and server share: unit words, and the lines that the server fills in and sends.
struct Language {
  std::string Day;
  std::string Hour;
  std::string Minute;
  std::string Second;
  std::string CreateFamilyLogContent;
  std::string JoinFamilyLogContent;
  std::string LeaveFamilyLogContent;
  std::string KickedoutFamilyLogContent;
  std::string OpenVipFamilyLogContent;
  std::string ModifyFamilyIdentityLogContent;
  std::string VipFamilyExpiredLogContent;
  std::string ScoreRankHint;
  std::string PassRankHint;
  std::string StarRankHint;
  std::string DivisionRankHint;
  std::string LineGridRaceRankThisWeekNewHint;
  std::string LineGridRaceRankThisWeekUpdateHint;
  std::string LineGridRaceRankTopNewHint;
  std::string LineGridRaceRankTopUpdateHint;
  std::string ScoreRankThisWeekFirstHint;
  std::string ScoreRankLastWeekFirstHint;
  std::string ScoreRankTopFirstHint;
  std::string DivisionRankThisSeasonFirstHint;
  std::string DivisionRankLastSeasonFirstHint;
  std::string DivisionRankTopFirstHint;
  std::string PassRankThisWeekFirstHint;
  std::string StarRankThisWeekFirstHint;
  std::string GetRoleHint;
  std::string GetFashionHint;
  std::string OpenBoxHint;
  std::string PVPFunPropsSoloModeConWinHint;
  std::string PVPFunProps3V3ModeConWinHint;
  std::string PVPFunRaceSoloModeConWinHint;
  std::string PVPLastStandModeConWinHint;
  std::string PVEConMaxStarPassHint;
  std::string FirstMaxScoreHint;
  std::string FirstMaxDivisionExpHint;
  std::string KoiCongratulatoryMessage;

  // Read once, on first use; all empty while the table is missing.
  static const Language& Instance();
};

}  // namespace models
