#pragma once

#include "models/fight/results/ResultViews.h"
#include "models/play/ContestDefine.h"

namespace models {

struct VipLevelItem;
enum class Sex : int32_t;

enum class ContestState : int32_t { Registering, Ready, Started };

// One run of a contest.
class Contest : public SyncRecord {
 public:
  OBSERVED(int64_t, Id);
  OBSERVED(String, DefineName);
  OBSERVED(ContestState, State);
  OBSERVED(int32_t, PlayerCount);  // registered for this run
  OBSERVED(int32_t, TotalPlayerCount);

  Shared<ContestDefine> Define() const;
  // The places left; 0 for a contest of an unknown kind.
  int32_t RemainingPlayerCount() const;

  static void Describe(Rules<Contest>& rules);
};

// A row of a contest's ranking.
struct ContestRank {
  int32_t Place{};  // from 1
  int32_t UserId{};
  String NickName;
  String HeadIcon;
  String HeadFrame;
  models::Sex Sex{};
  String Fashion;
  int32_t Score{};
  String Award;  // empty when the place wins nothing
  int64_t VipExpiredTimestamp{};
  int32_t VipGrowth{};

  bool IsValidVip() const;
  Shared<VipLevelItem> GetVipLevelItem() const;
  int32_t VipLevel() const;
};

// One player's line in the settlement of a contest's fight.
struct ContestSettleInfo : IPVPPlayerFightResult {
  int32_t UserId{};
  int32_t Union{};
  int32_t Ranking{};
  int32_t Score{};         // earned in this fight
  int32_t ContestScore{};  // the total after it
  int32_t PersonalErasedCellsCount{};
  int32_t MaxComboCount{};
  TimeSpan SpentTime;
  Shared<models::PlayerInfo> PlayerInfo;

  int32_t GetUserId() const override { return UserId; }
};

}  // namespace models
