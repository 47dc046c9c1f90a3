/*
 * Keeps one achievement list on show: the signed-in player's own records, shared live, or a copy
 * built from the server's answer about somebody else. A query sets `UserId` first, and
 * `OwnRecords` compares it with the signed-in player to choose between the two. When the player
 * record is replaced, `MyPlayerChanged` completes the new one and points the list at it.
 */
#include "appcore/managers/progression/AchievementManager.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/progression/RecordPerDefine.h"
#include "models/account/PlayerStanding.h"

namespace appcore {

void AchievementManager::Start() {
  Follow(PlayerManager::Instance().OnMyPlayerChanged, &AchievementManager::MyPlayerChanged);
  Relay<TakeAchievementAwardRspMsg>(OnTakeAward, Defined<AchievementDefine>(&TakeAchievementAwardRspMsg::DefineName));
  Handle(&AchievementManager::HandleGetAchievementRecordsRspMsg);
}

int32_t AchievementManager::GetAchievementRecords(int32_t userId) {
  UserId = userId;
  if (const auto own = OwnRecords()) {
    AchievementRecords = own;
    // Own records need no request, but the result still comes through the event that a server
    // answer would raise.
    return AnswerLater(OnGetAchievementRecords, EC::Success);
  }
  const int32_t code = SendRequest(GetAchievementRecordsReqMsg{userId});
  if (code == EC::Success) AchievementRecords.Reset();
  return code;
}

void AchievementManager::MyPlayerChanged() {
  const auto player = PlayerManager::MyStanding();
  if (!player) return;
  KeepRecordPerDefine<AchievementDefine>(player->AchievementRecords, player->UserId(), [](auto&, const auto&) {});
  // After a reconnection only the new player record is live.
  if (const auto own = OwnRecords()) AchievementRecords = own;
}

void AchievementManager::HandleGetAchievementRecordsRspMsg(const GetAchievementRecordsRspMsg& answer) {
  // An answer that comes while one's own records are shown is a late one about somebody else.
  if (answer.ErrorCode == EC::Success && !OwnRecords()) {
    AchievementRecords = New<Records>();
    for (const auto& [name, record] : answer.AchievementRecords) {
      if (record) AchievementRecords->Add(name, record);
    }
  }
  OnGetAchievementRecords(*this, answer.ErrorCode);
}

Shared<AchievementManager::Records> AchievementManager::OwnRecords() const {
  const auto player = PlayerManager::MyStanding();
  if (!player || player->UserId() != UserId) return nullptr;
  // The pointer addresses the dictionary inside the standing but shares ownership of the whole
  // standing, so a held list stays valid after the player is replaced.
  return std::shared_ptr<Records>(player.Std(), &player->AchievementRecords);
}

}  // namespace appcore
