#pragma once

#include "appcore/account/PlayerManager.h"
#include "appcore/shell/Manager.h"
#include "serialisation/social/CommunityMessages.h"

namespace models {
struct AwardDefine;
enum class HintType : int32_t;
}  // namespace models

namespace serialisation {
struct BindPlayerMobileRspMsg;
struct CreatePlayerRspMsg;
struct EnterGameRspMsg;
}  // namespace serialisation

namespace appcore {

// Enters the game, creates the player and edits their profile, and asks about, likes and reports other players.
// An edit changes nothing here: the new value reaches the player's record by synchronisation.
class PlayerController : public Manager<PlayerController> {
 public:
  static constexpr const char* KeyServerName = "ServerName";

  // The world that was entered, or is being entered.
  std::string ServerName;
  List<Shared<RecommendPlayerInfo>> RecommendPlayerInfos;
  // The count that each player liked here reached with that like, by user id. A profile read before the like lacks
  // it, as those of a settlement do, which are read as its fight begins.
  std::map<int32_t, int32_t> LikedCounts;

  Answer<> OnEnterGame, OnLeaveGame, OnCreatePlayer;
  Answer<> OnModifyNickName, OnModifySex, OnModifyAge, OnModifySignature, OnModifySettings, OnModifyEnabledGeoLocation;
  Answer<> OnGetRecommendPlayerInfos, OnFinishGuide, OnTakeDefaultRole, OnRemoveHint, OnBindInviter;
  Answer<const Shared<PlayerInfo>&> OnGetPlayerInfo;
  Answer<ComplainReason, int32_t> OnComplain;  // with the target's user id, as is the next
  Answer<int32_t> OnLike;
  Answer<const List<Shared<AwardDefine>>&> OnBindPlayerMobile;
  Notice<WorldNotificationType, const std::string&, DateTime> OnReceiveWorldNotification;

  void Start();

  int32_t EnterGame(const std::string& serverName);
  int32_t LeaveGame();
  int32_t CreatePlayer(const std::string& nickName);

  // A text that the platform's filter rejects is not sent, and is answered with `ContainsIllegalWord`.
  int32_t ModifyNickName(const std::string& nickName);
  int32_t ModifySignature(const std::string& signature);
  int32_t ModifySex(Sex sex);
  int32_t ModifyAge(int32_t age);
  int32_t ModifySettings(const std::string& settings);
  int32_t ModifyEnabledGeoLocation(bool enabled);

  // The player's own is answered without the server.
  int32_t GetPlayerInfo(int32_t userId);
  int32_t GetRecommendPlayers() { return SendRequest(GetRecommendPlayerInfosReqMsg{}); }
  int32_t Like(int32_t targetId) { return SendRequest(LikeReqMsg{targetId}); }
  int32_t Complain(int32_t targetId, ComplainReason reason, const std::string& remark) {
    return SendRequest(ComplainReqMsg{targetId, reason, remark});
  }

  int32_t FinishGuide();
  int32_t TakeDefaultRole();
  int32_t RemoveHint(HintType type);
  int32_t BindInviter(const std::string& inviteCode);
  int32_t BindInviter(int32_t inviterId);
  int32_t BindPlayerMobile(const std::string& nationCode, const std::string& mobile, const std::string& authCode);
  // Has no answer.
  int32_t ReportOperation(OperationLogReason reason, const std::string& remark = {});

 private:
  void HandleEnterGameRspMsg(const EnterGameRspMsg& answer);
  void HandleCreatePlayerRspMsg(const CreatePlayerRspMsg& answer);
  void HandleGetRecommendPlayerInfosRspMsg(const GetRecommendPlayerInfosRspMsg& answer);
  void HandleBindPlayerMobileRspMsg(const BindPlayerMobileRspMsg& answer);
};

}  // namespace appcore
