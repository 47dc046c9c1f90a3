/*
 * Declares the kinds of account, player and device, and what a log entry may report.
 */
#pragma once

#include "common/core/Enum.h"

namespace models {

enum class AccountType : int32_t { Default, Google, Apple, Facebook, Tavix, Pellor, Mobile };

enum class PlayerType : int32_t { Normal, System };

// There is no value for unknown: a zero-initialised Sex is Female.
enum class Sex : int32_t { Female, Male };

enum class ClientOperatingSystem : int32_t { Undefined, Windows, Android, iOS, H5 };

enum class LogReportType : int32_t { CreatePlayer, PlayerChange, PlayerBehavior, AppBehavior };

enum class OperationLogReason : int32_t {
  // Counting starts at 1, so AdOnReward is 22 and zero is no reason; a name put in between shifts
  // those after it.
  Regist = 1,
  Login,
  EnterBattle,
  CreatePlayer,
  UsePVPPropsSkill,
  UsePVEPropsSkill,
  StartGuide,
  OpenTakeDefaultRoleUI,
  FinishGuideMission,
  ClickCreateRole,
  EnterGame,
  ClickSkipGuideFight,
  ShowViewNeedGuideView,
  ChooseNeedGuide,
  ChooseNoNeedGuide,
  ClickShowAd,
  AdOnReady,
  AdOnFail,
  AdOnShow,
  AdOnClicked,
  AdOnClose,
  AdOnReward
};

}  // namespace models
