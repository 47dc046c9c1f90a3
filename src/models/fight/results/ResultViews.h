#pragma once

#include "common/core/FunctionRef.h"
#include "common/records/Record.h"

namespace models {

struct PlayerInfo;

// What the settlements of different modes have in common, as the result screens read them.

enum class ModifyFightResultScoreReason : int32_t {
  None,
  SysProtectDivision,
  AdProtectDivision,
  PropsProtectDivision,
  PropsProtectScore
};

// The bonuses that a player may ask for after a fight.
namespace FightResultPropsNameConsts {
inline constexpr const char* DoubleDrop = "DoubleDrop";
inline constexpr const char* ProtectDivision = "ProtectDivision";
inline constexpr const char* PVEBuyReborn = "PVEBuyReborn";
}  // namespace FightResultPropsNameConsts

struct IPVPFightResult {
  virtual ~IPVPFightResult() = default;

  int64_t FightId{};
  String MapName;
  String LineGridName;
  int32_t TargetUserId{};  // 0 or the receiver; any other player has finished early
  int32_t WinnerUnion{};
};

// What a fight did to one player's division.
struct IRankModeFightResult {
  virtual ~IRankModeFightResult() = default;

  int32_t Score{};  // the change
  bool IsWin{};
  bool AppliedDivisionProtection{};
  ModifyFightResultScoreReason ModifyScoreReason{};
  bool DivisionFallDown{};
  Shared<models::PlayerInfo> PlayerInfo;  // as it was before the fight
  int32_t Ranking{};
};

// What one player takes away from a classic fight.
struct IPVPPlayerFightResult {
  virtual ~IPVPPlayerFightResult() = default;
  virtual int32_t GetUserId() const = 0;

  String DroppedBoxDefineName;
  Dictionary<std::string, int32_t> PVPHonors;  // levels, by the name of the honour's define
};

// One player's figures.
struct IPlayerFightResult {
  virtual ~IPlayerFightResult() = default;
  virtual int32_t GetUserId() const = 0;

  int32_t Ranking{};  // from 1
  int32_t Score{};
  bool IsWin{};
  int32_t EraseCount{};
  int32_t ValidCellsMaxCount{};
  int32_t MaxComboCount{};
  int32_t DefeatCount{};
};

struct IForechPlayerFightResult {
  using Visitor = FunctionRef<bool(const Shared<IPlayerFightResult>&, const Shared<PlayerInfo>&)>;

  virtual ~IForechPlayerFightResult() = default;
  // Visits each player's line and profile, until `visit` returns false.
  virtual void Foreach(Visitor visit) const = 0;
};

}  // namespace models
