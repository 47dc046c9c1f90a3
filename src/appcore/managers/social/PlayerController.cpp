/*
 * Sends the player's requests and turns the server's answers into events. Most answers are relayed
 * as they are; those that carry something to keep have a handler that stores it before raising the
 * event, so listeners can already read it. Entering the game runs through both halves: the request
 * notes the world's name, and its answer installs the player and family in their managers and
 * saves that name.
 */
#include "appcore/managers/social/PlayerController.h"

#include "appcore/managers/social/FamilyManager.h"
#include "common/util/UnixTimestamp.h"
#include "engine/services/StoredSettings.h"
#include "models/account/InviteCode.h"
#include "models/economy/AwardDefine.h"
#include "models/player/Player.h"
#include "serialisation/account/BindingMessages.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/ProfileMessages.h"
#include "serialisation/account/ServiceMessages.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "serialisation/progression/HintMessages.h"
#include "serialisation/progression/MissionMessages.h"

namespace appcore {

void PlayerController::Start() {
  RecommendPlayerInfos.clear();
  LikedCounts.clear();
  // The world of the last successful entry, as `HandleEnterGameRspMsg` saved it.
  ServerName = StoredSettings::GetString(KeyServerName);

  Handle(&PlayerController::HandleEnterGameRspMsg);
  Handle<LeaveGameRspMsg>([this](const LeaveGameRspMsg& answer) {
    // Only the name in memory goes; the stored one stays and is read again by the next `Start`.
    if (answer.ErrorCode == EC::Success) ServerName.clear();
    OnLeaveGame(*this, answer.ErrorCode);
  });
  Handle(&PlayerController::HandleCreatePlayerRspMsg);
  Relay<ModifyNickNameRspMsg>(OnModifyNickName);
  Relay<ModifySexRspMsg>(OnModifySex);
  Relay<ModifyAgeRspMsg>(OnModifyAge);
  Relay<ModifySignatureRspMsg>(OnModifySignature);
  // The member pointers given to `Relay` pick the fields of the answer that the event passes on.
  Relay<GetPlayerInfoRspMsg>(OnGetPlayerInfo, &GetPlayerInfoRspMsg::PlayerInfo);
  Relay<ReceiveWorldNotificationMsg>(
      OnReceiveWorldNotification, &ReceiveWorldNotificationMsg::Type, &ReceiveWorldNotificationMsg::Content,
      [](const ReceiveWorldNotificationMsg& notice) { return UnixTimestamp::ToLocalDateTime(notice.AddTimestamp); });
  Relay<ComplainRspMsg>(OnComplain, &ComplainRspMsg::Reason, &ComplainRspMsg::TargetId);
  Handle(&PlayerController::HandleGetRecommendPlayerInfosRspMsg);
  Relay<ModifySettingsRspMsg>(OnModifySettings);
  Relay<ModifyEnabledGeoLocationRspMsg>(OnModifyEnabledGeoLocation);
  Relay<LikeRspMsg>(OnLike, &LikeRspMsg::TargetId);
  Relay<FinishGuideRspMsg>(OnFinishGuide);
  Relay<TakeDefaultRoleRspMsg>(OnTakeDefaultRole);
  Relay<RemoveHintRspMsg>(OnRemoveHint);
  Relay<BindInviterRspMsg>(OnBindInviter);
  Handle(&PlayerController::HandleBindPlayerMobileRspMsg);
}

// Entering.

int32_t PlayerController::EnterGame(const std::string& serverName) {
  const int32_t code = SendRequest(EnterGameReqMsg{serverName});
  // A request that could not be sent keeps the former name. The answer does not supply the name,
  // so it must be set here for the handler to save.
  if (code == EC::Success) ServerName = serverName;
  return code;
}

void PlayerController::HandleEnterGameRspMsg(const EnterGameRspMsg& answer) {
  if (answer.ErrorCode == EC::Success) {
    // Player and family are both in place before `OnEnterGame` is raised. The name is saved only
    // on success, so a refused world is not the one offered at the next start.
    PlayerManager::Instance().SetMyPlayer(answer.Player);
    FamilyManager::Instance().SetMyFamily(answer.Family);
    StoredSettings::SetString(KeyServerName, ServerName);
  }
  OnEnterGame(*this, answer.ErrorCode);
}

int32_t PlayerController::LeaveGame() { return SendRequest(LeaveGameReqMsg{}); }

int32_t PlayerController::CreatePlayer(const std::string& nickName) {
  return SendRequest(CreatePlayerReqMsg{nickName});
}

void PlayerController::HandleCreatePlayerRspMsg(const CreatePlayerRspMsg& answer) {
  // Takes over the player as entering does, but leaves the family and the stored world name alone.
  if (answer.ErrorCode == EC::Success) PlayerManager::Instance().SetMyPlayer(answer.Player);
  OnCreatePlayer(*this, answer.ErrorCode);
}

// The profile.

int32_t PlayerController::ModifyNickName(const std::string& nickName) {
  // The event is handed over because a rejected text is answered through it, without a message to
  // the server.
  return SendUnlessIllegal<ModifyNickNameReqMsg>(nickName, OnModifyNickName);
}

int32_t PlayerController::ModifySignature(const std::string& signature) {
  return SendUnlessIllegal<ModifySignatureReqMsg>(signature, OnModifySignature);
}

int32_t PlayerController::ModifySex(Sex sex) { return SendRequest(ModifySexReqMsg{sex}); }

int32_t PlayerController::ModifyAge(int32_t age) { return SendRequest(ModifyAgeReqMsg{age}); }

int32_t PlayerController::ModifySettings(const std::string& settings) {
  return SendRequest(ModifySettingsReqMsg{settings});
}

int32_t PlayerController::ModifyEnabledGeoLocation(bool enabled) {
  return SendRequest(ModifyEnabledGeoLocationReqMsg{enabled});
}

// Other players.

int32_t PlayerController::GetPlayerInfo(int32_t userId) {
  // An id below 1 goes to the server even if `MyUserId` were to return the same number. The code
  // below dereferences `MyPlayer`, so it must be reached only for a real player's id.
  if (userId < 1 || userId != PlayerManager::MyUserId()) return SendRequest(GetPlayerInfoReqMsg{userId});
  // Builds the profile that the server would otherwise send. The record of the player and that of
  // the family each fill in their part, and the family is skipped when there is none.
  const auto own = New<PlayerInfo>();
  own->CopyFrom(*PlayerManager::MyPlayer());
  own->IsOnline = true;
  if (const auto& family = FamilyManager::MyFamily()) own->CopyFrom(*family);
  // Answered through the event like a reply from the server, so callers need not treat their own
  // profile differently.
  return AnswerLater(OnGetPlayerInfo, EC::Success, own);
}

void PlayerController::HandleGetRecommendPlayerInfosRspMsg(const GetRecommendPlayerInfosRspMsg& answer) {
  // A failed request leaves the former recommendations in place.
  if (answer.ErrorCode == EC::Success) RecommendPlayerInfos = answer.PlayerInfos;
  OnGetRecommendPlayerInfos(*this, answer.ErrorCode);
}

// The first steps, and their awards.

int32_t PlayerController::FinishGuide() { return SendRequest(FinishGuideReqMsg{}); }

int32_t PlayerController::TakeDefaultRole() { return SendRequest(TakeDefaultRoleReqMsg{}); }

int32_t PlayerController::RemoveHint(HintType type) { return SendRequest(RemoveHintReqMsg{type}); }

int32_t PlayerController::BindInviter(const std::string& inviteCode) {
  const auto inviterId = InviteCode::Decode(inviteCode);
  // A code that cannot be decoded is reported only by the return value: nothing is sent and
  // `OnBindInviter` is not raised, so callers must check the result.
  return inviterId ? BindInviter(*inviterId) : EC::InvalidInviteCode;
}

int32_t PlayerController::BindInviter(int32_t inviterId) { return SendRequest(BindInviterReqMsg{inviterId}); }

int32_t PlayerController::BindPlayerMobile(const std::string& nationCode, const std::string& mobile,
                                           const std::string& authCode) {
  return SendRequest(BindPlayerMobileReqMsg{nationCode, mobile, authCode});
}

void PlayerController::HandleBindPlayerMobileRspMsg(const BindPlayerMobileRspMsg& answer) {
  List<Shared<AwardDefine>> awards;
  // `Defined` makes a function from the member pointer, which is called on the answer at once.
  // After a failure the event still goes out, with an empty list.
  if (answer.ErrorCode == EC::Success) awards = Defined<AwardDefine>(&BindPlayerMobileRspMsg::Awards)(answer);
  OnBindPlayerMobile(*this, answer.ErrorCode, awards);
}

int32_t PlayerController::ReportOperation(OperationLogReason reason, const std::string& remark) {
  // The returned code is all the caller learns, as no handler or event belongs to this message.
  return SendRequest(ReportOperationMsg{reason, remark});
}

}  // namespace appcore
