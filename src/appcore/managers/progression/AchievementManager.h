#pragma once

#include "appcore/shell/Manager.h"
#include "common/records/SyncDictionary.h"
#include "serialisation/progression/AchievementMessages.h"

namespace appcore {

// Shows the achievements of any one player, and claims the awards of one's own.
class AchievementManager : public Manager<AchievementManager> {
 public:
  using Records = StrKeySyncDictionary<AchievementRecord>;

  // Who was asked for last.
  int32_t UserId = 0;
  // The player's own are live, another's a snapshot. Empty while a query is under way, and after it has failed.
  Shared<Records> AchievementRecords;

  Answer<const Shared<AchievementDefine>&> OnTakeAward;
  Answer<> OnGetAchievementRecords;

  void Start();

  int32_t TakeAward(const std::string& defineName) { return SendRequest(TakeAchievementAwardReqMsg{defineName}); }
  int32_t GetAchievementRecords(int32_t userId);

 private:
  void MyPlayerChanged();
  void HandleGetAchievementRecordsRspMsg(const GetAchievementRecordsRspMsg& answer);
  // Empty unless `UserId` is the player's own.
  Shared<Records> OwnRecords() const;
};

}  // namespace appcore
