// What the player sees of the managers' events, whichever screen is open.
#include "appcore/account/PlayerController.h"
#include "appcore/live/SwitchHelper.h"
#include "appcore/managers/economy/PropsManager.h"
#include "appcore/managers/economy/ShopManager.h"
#include "appcore/managers/play/ContestManager.h"
#include "appcore/managers/play/FightMatchManager.h"
#include "appcore/managers/play/RoomManager.h"
#include "appcore/managers/progression/MissionManager.h"
#include "appcore/managers/social/FriendManager.h"
#include "appcore/platform/PlatformManager.h"
#include "client/platform/device/Sharer.h"
#include "client/platform/login/UIAntiAddictionHintView.h"
#include "client/screens/award/UIAwardView.h"
#include "client/startup/Main.h"
#include "client/ui/Views.h"
#include "engine/services/Desktop.h"
#include "models/progression/Mission.h"

namespace client {
namespace {

// Handlers for an answer that, when it is a success, only opens a view or shows a toast.
auto OpensOnSuccess(const char* view) {
  // The handler keeps the pointer, not a copy of the text, so the name must outlive the
  // subscription, as a string literal does.
  return [view](int32_t errorCode) {
    if (Answered(errorCode)) UIViewManager::ShowView(view);
  };
}

// Fits events that pass an object first, then the error code; the trailing pack swallows whatever
// else they carry, so events with different tails share one handler.
auto ToastsOnSuccess(TextKey text) {
  return [text](const Object&, int32_t errorCode, const auto&...) {
    // The key is turned into text when the event fires, not when the handler is added.
    if (Answered(errorCode)) HintUtility::ShowHint(text());
  };
}

auto Toasts(TextKey text) {
  return [text] { HintUtility::ShowHint(text()); };
}

void Disconnect() { NetClientServiceManager::Instance().Disconnect(); }

// A player who is being matched, is on one of the PVE result screens or has registered for a
// contest is not interrupted by an invitation.
bool CheckCanAcceptRoomInvitation() {
  for (const char* name : {"UIMatchingView", "UIPVEPassLevelV2View", "UIPVEFailToPassLevelView"}) {
    const auto view = UIViewManager::GetView(name);
    // A view that GetView does not find counts as not shown.
    if (view && view->IsShown()) return false;
  }
  return !ContestManager::Instance().RegisteredContest();
}

// When the player cannot accept, the invitation is dropped without a dialog, and RejectInvite is
// not called for it.
void OnNotifyInvitedBy(const Shared<RoomInviteInfo>& invite) {
  if (!CheckCanAcceptRoomInvitation()) return;
  // Holds the invitation by shared pointer, since the player may answer long after this function
  // has returned.
  const auto answer = [invite](bool accepted) {
    RoomManager& rooms = RoomManager::Instance();
    // Joining only hides the award preview here; the room view is opened by the OnJoinRoom handler
    // that FollowRooms adds.
    if (!accepted)
      rooms.RejectInvite(invite->UserId, invite->RoomId);
    else if (WaitForAnswer(rooms.JoinRoom(invite->RoomId, invite->Union, -1)))
      UIViewManager::HidView("UIPveLevelAwardPreviewView");
  };
  ConfirmDialogView::Confirm(Language::RecvRoomInviteRequest(invite->NickName), answer, true, Language::Accept(),
                             Language::Reject());
}

// The waiting indicator goes first, whatever the code. RefuseGuest is the one code that asks the
// player to bind an account and, if he agrees, opens the login view; every other code becomes a
// hint.
void OnAddPayOrder(int32_t errorCode, const std::string&, PayChannel) {
  Waiting::Hide();
  if (errorCode != EC::RefuseGuest) return HintUtility::ShowHintAtErrorCode(errorCode);
  ConfirmDialogView::Confirm(Language::BindAccountHint(), [](bool confirmed) {
    if (confirmed) UIViewManager::ShowView("UILoginWrapperView");
  });
}

// Serves both a failed and a cancelled payment, and does nothing while the switch is off.
void ShowJoinTavixGroupForPayErrorView() {
  if (!SwitchHelper::SwitchIsOn(SwitchNames::ShowJoinTavixGroupBtn)) return;
  const ClientConfig& config = LiveController::Instance().ClientConfig;
  ConfirmDialogView::Confirm(
      Language::JoinTavixGroupHintForPayError(config.TavixGroup),
      [url = config.JoinTavixGroupUrl](bool) { Desktop::OpenUrl(url); }, false);
}

// Shared by both purchase events, so goods marked IsHideResult get no toast from either.
void ShowPurchase(const Shared<GoodsDefine>& goods) {
  if (goods->IsHideResult) return;
  HintUtility::ShowHint(Language::Buy() + Language::Success());
}

// A failed purchase returns before the goods view is hidden, so the player can try again from it.
void OnBuyGoods(int32_t errorCode, const Shared<GoodsDefine>& goods) {
  if (!Answered(errorCode)) return;
  UIViewManager::HidView("UIGoodsInfoView");
  ShowPurchase(goods);
}

// awardIndex counts from 0 and matters only when the mission lets the player choose: 2 shows the
// third award alone. Otherwise all awards are shown, except for a DivisionSeason mission, which
// shows nothing here.
void OnTakeMissionAward(int32_t errorCode, const Shared<MissionDefine>& mission, int32_t awardIndex) {
  if (!Answered(errorCode)) return;
  if (mission->SelectableAwards)
    UIAwardView::ShowBigAwardView(mission->Awards[awardIndex], Language::GetAward());
  else if (mission->Type != MissionType::DivisionSeason)
    UIAwardView::ShowAwardView(mission->Awards, Language::GetAward());
}

}  // namespace

void Main::FollowAccount() {
  AuthController::Instance().OnAntiAddictionWarning.Add(this, OnAntiAddictionWarning);
  PlatformManager::CurrentPlatform().OnBindThird.Add(this, Answered);
  PlatformManager::CurrentPlatform().OnUnbindThird.Add(this, Answered);
}

// Expired and the underage hours hand Disconnect to the dialog; AheadTime is a warning alone and
// passes no such action.
void Main::OnAntiAddictionWarning(AntiAddictionWarningReason reason) {
  switch (reason) {
    case AntiAddictionWarningReason::Expired:
      return UIAntiAddictionHintView::Confirm(Language::AntiAddictionExpired(), true, Disconnect);
    case AntiAddictionWarningReason::AheadTime:
      return UIAntiAddictionHintView::Confirm(Language::AntiAddictionAheadTime(), true);
    case AntiAddictionWarningReason::InUnderageCannotLoginTimeRanges:
      return UIAntiAddictionHintView::Confirm(Language::InUnderageCannotLoginTimeRanges(), false, Disconnect);
  }
}

void Main::FollowRooms() {
  RoomManager& rooms = RoomManager::Instance();
  rooms.OnAddRoom.Add(this, OpensOnSuccess("UIRoomView"));
  rooms.OnJoinRoom.Add(this, OpensOnSuccess("UIRoomView"));
  rooms.OnLeaveRoom.Add(this, Answered);
  rooms.OnInvite.Add(this, ToastsOnSuccess(Language::HasInvitedJoinRoom));
  rooms.OnNotifyInvitedBy.Add(this, OnNotifyInvitedBy);
  rooms.OnNotifyRejectedInviteBy.Add(this, [](const Shared<RoomRejectInviteInfo>& refusal) {
    HintUtility::ShowHint(Language::RejectJoinRoom(refusal->NickName));
  });
}

void Main::FollowFriends() {
  FriendManager& friends = FriendManager::Instance();
  friends.OnAddFriend.Add(this, ToastsOnSuccess(Language::AddFriendReqSent));
  friends.OnBatchAddFriend.Add(this, ToastsOnSuccess(Language::AddFriendReqSent));
  friends.OnNotifyFriendOnlineHint.Add(this, [](FriendManager::Entry entry) {
    HintUtility::ShowHint(Language::FriendOnLineHint(entry->Info()->NickName));
  });
}

void Main::FollowPlay() {
  FightMatchManager& matching = FightMatchManager::Instance();
  matching.OnStartMatch.Add(this, Answered);
  matching.OnStartQuickMatch.Add(this, Answered);
  // Showing UIMatchingView also makes CheckCanAcceptRoomInvitation turn invitations away until it
  // is no longer shown.
  matching.OnNotifyStartMatch.Add(this, [] {
    Waiting::Hide();
    UIViewManager::ShowView("UIMatchingView");
  });

  ContestManager::Instance().OnNotifyPassiveWarning.Add(this, Toasts(Language::ContestPassiveWarning));
  ContestManager::Instance().OnNotifyAbnormalWarning.Add(this, Toasts(TextKey{"ContestAbnormalWarning"}));
}

void Main::FollowPurchases() {
  IPlatform& platform = PlatformManager::CurrentPlatform();
  platform.OnAddPayOrder.Add(this, OnAddPayOrder);
  // Success needs nothing more here, so the channel is dropped and only the code is passed on.
  platform.OnConfirmPayOrder.Add(this, [](int32_t errorCode, PayChannel) { Answered(errorCode); });
  platform.OnPayFail.Add(this, ShowJoinTavixGroupForPayErrorView);
  platform.OnPayCancel.Add(this, ShowJoinTavixGroupForPayErrorView);

  ShopManager::Instance().OnBuyGoods.Add(this, OnBuyGoods);
  // Unlike OnBuyGoods, this leaves UIGoodsInfoView as it is.
  ShopManager::Instance().OnNotifyBuyMoneyGoods.Add(this, [](int32_t errorCode, const Shared<GoodsDefine>& goods) {
    if (Answered(errorCode)) ShowPurchase(goods);
  });
}

void Main::FollowPlayer() {
  PlayerController::Instance().OnLike.Add(this, ToastsOnSuccess(Language::LikeSuccess));
  MissionManager::Instance().OnTakeMissionAward.Add(this, OnTakeMissionAward);
  // The toast names the item used, which ToastsOnSuccess cannot do, as it calls its text without
  // arguments.
  PropsManager::Instance().OnUse.Add(this, [](int32_t errorCode, const Shared<PropsDefine>& props) {
    if (Answered(errorCode)) HintUtility::ShowHint(Language::UseBagItemSucess(props->DisplayName));
  });
  // The context of a share is the mission that it counts for.
  Sharer::Instance().OnShare.Add(this, [](bool success, const std::string& context) {
    // A share with an empty context belongs to no mission, so nothing is reported for it.
    if (success && !context.empty()) Succeeded(MissionManager::Instance().ReportAddProgress(context));
  });
}

}  // namespace client
