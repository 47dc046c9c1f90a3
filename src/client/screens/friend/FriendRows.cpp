/*
 * Fills the rows of the address book and sends the requests behind their buttons. A row's Refresh
 * draws the player through the shared ShowPlayer, which also stores the user id that later clicks
 * and lookups use, so a row has to be refreshed before it can act. A friend's row additionally
 * listens to one private chat session, and changes that subscription when it is given another
 * friend. Most requests leave the row untouched: the managers' events make the page or the row
 * draw itself again.
 */
#include "client/screens/friend/FriendRows.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/live/LiveController.h"
#include "appcore/managers/play/RoomManager.h"
#include "appcore/managers/social/FriendManager.h"
#include "appcore/managers/social/PowerGivingManager.h"
#include "client/chat/ChatController.h"
#include "client/screens/friend/FriendTexts.h"
#include "client/screens/intimacy/Intimacy.h"
#include "client/screens/playerspace/PlayerCards.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/ui/text/DaysAgoHelper.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/NicknameLabel.h"
#include "client/widgets/player/PlayerBadges.h"
#include "models/account/ClientDeviceType.h"
#include "models/player/Player.h"

namespace client {

namespace {

// Groups systems for the comparison in OnClickJoinTeam: Android and iOS both become Mobile and so
// match, while H5 becomes Desktop and does not match Android.
ClientDeviceType ToClientDeviceType(ClientOperatingSystem system) {
  using enum ClientOperatingSystem;
  if (system == Windows || system == H5) return ClientDeviceType::Desktop;
  return system == Android || system == iOS ? ClientDeviceType::Mobile : ClientDeviceType::Undefined;
}

// The result may be null when there is no record for this friend, so callers test it before use.
Shared<FriendPowerRecord> PowerRecordOf(int32_t friendId) {
  return PlayerManager::MyPlayer()->FriendPowerRecords.Find(friendId);
}

std::string TextOf(RecommendPlayerTag tag) {
  switch (tag) {
    case RecommendPlayerTag::LastPVP:
      return Language::LastPVP();
    case RecommendPlayerTag::Nearby:
      return Language::Nearby();
    case RecommendPlayerTag::Top:
      return Language::Top();
    default:
      // A tag without a text gives an empty string, which leaves the row's label blank.
      return {};
  }
}

}  // namespace

COMPONENT(PlayerRow, _headIcon, _nickname, _id, _sex, _status, m_POI, _time);
COMPONENT(UIFriendItem, m_btnInvite, m_btnChat, m_unread, m_btnPower, m_btnAccept, m_btnReject, m_intimacy, OnClickChat,
          OnClickItem, OnClickPower, OnClickJoinTeam, OnClickAccept, OnClickReject);
COMPONENT(UIFriendSearchResultItem, _labTag, _btnSend, _labAdd, OnClickAdd);
COMPONENT(UIBlockItem, OnClickItem);

void PlayerRow::ShowPlayer(const PlayerInfo& info, bool lastSeen) {
  m_UserId = info.UserId;
  _headIcon->Refresh(info.UserId, info.HeadIcon, info.HeadFrame);
  _nickname->Refresh(info.NickName, info.IsValidVip(), info.VipLevel());
  _id->SetNumber(info.UserId);
  _sex->SetSex(info.Sex);
  _status->Refresh(info);
  m_POI->Refresh(info);
  // The label is written in either case, so a refilled row does not keep the former player's time.
  // A friend's row passes isFriend as lastSeen, so a request shows no last login.
  _time->SetText(lastSeen && !info.IsOnline ? DaysAgoHelper::ToString(info.DaysAgoLogin) : "");
}

void UIFriendItem::Refresh(const Shared<Friend>& entry, int) {
  const PlayerInfo& info = *entry->Info();
  const bool isFriend = entry->State() == FriendState::Normal;
  const bool inRoom = static_cast<bool>(RoomManager::Instance().Room);
  ShowPlayer(info, isFriend);
  m_operatingSystem = info.OperatingSystem;
  // Must run before the id is replaced: it compares with the friend shown until now and drops that
  // friend's subscriptions. A refresh for the same friend keeps them.
  if (m_friendId != entry->FriendId()) Clean();
  m_friendId = entry->FriendId();
  m_state = entry->State();
  // Looks the session up by m_friendId, so it has to follow the assignment above.
  FollowSession();
  // Being in a room swaps the buttons: an idle online friend outside any room can then be invited,
  // while chat and power are hidden. Once the player leaves the room, those two return and the
  // invitation goes.
  m_btnInvite->SetActive(isFriend && inRoom && info.IsOnline && !info.IsFighting && !info.InRoom);
  m_btnChat->SetActive(isFriend && info.IsOnline && !inRoom);
  m_btnAccept->SetActive(entry->State() == FriendState::ExpectAdd);
  m_btnReject->SetActive(entry->State() == FriendState::ExpectAdd);
  m_intimacy->GetNode().SetActive(isFriend);
  if (isFriend) m_intimacy->Refresh(entry);

  const auto power = PowerRecordOf(m_UserId);
  const bool canCollect = power && power->CanAcceptPower();
  m_btnPower->SetActive(isFriend && !inRoom);
  // Collecting comes before giving, in the same order as OnClickPower. With no record the button
  // is enabled and gives; with a record that allows neither, it is disabled.
  m_btnPower->SetInteractable(canCollect || !power || power->CanGivePower());
  m_btnPower->GetNode().Set("collects", canCollect);
}

void UIFriendItem::ShowInvited(bool invited) {
  // Changes only the look and whether it can be pressed; whether the button is visible stays with
  // Refresh.
  m_btnInvite->GetNode().Set("invited", invited);
  m_btnInvite->SetInteractable(!invited);
}

// The friend's talk may begin after the row is shown: the row waits for it.
void UIFriendItem::FollowSession() {
  PrivateChatChannel& channel = PrivateChatChannel::Instance();
  const auto session = channel.GetSession(m_friendId);
  if (!session) {
    channel.OnAddSession.Add(this, [this](const PrivateChatChannel::Session& added) {
      // The event is raised for any friend's new session, so the others are passed over. For this
      // friend the method runs again and takes the branch below.
      if (added->FriendId() == m_friendId) FollowSession();
    });
    // Without a session there is nothing to count, and a number left from another friend must go.
    return OnUnreadMsgCountChanged(0);
  }
  // The session exists, so there is no more need to wait for one.
  channel.OnAddSession.Remove(this);
  // Each Refresh comes through here, so the row subscribes only when the session is a different
  // one; the old one is released first, or its counts would still reach this row.
  if (m_session.Get() != session.Get()) {
    if (m_session) m_session->OnUnreadMsgCountChangedEvent.Remove(this);
    session->OnUnreadMsgCountChangedEvent.Add(this, &UIFriendItem::OnUnreadMsgCountChanged);
    m_session = session;
  }
  // The event reports only later changes, so the present count is read once here.
  OnUnreadMsgCountChanged(session->UnreadMsgCount());
}

// Undoes what FollowSession set up, both when the row turns to another friend and when it is
// destroyed; otherwise the channel or the session would call a row that is gone.
void UIFriendItem::Clean() {
  PrivateChatChannel::Instance().OnAddSession.Remove(this);
  if (m_session) m_session->OnUnreadMsgCountChangedEvent.Remove(this);
  m_session = nullptr;
}

void UIFriendItem::OnUnreadMsgCountChanged(int32_t unread) {
  // The count is hidden in a room, as the chat button is. The page rebuilds its list when the room
  // changes, and the row's Refresh leads back here.
  const bool shown = unread >= 1 && !RoomManager::Instance().Room;
  m_unread->SetActive(shown);
  if (shown) m_unread->Set("text", std::to_string(unread));
}

void UIFriendItem::OnClickChat() { ChatController::OpenChat(ChatChannelType::Player, m_friendId); }

// A friend's card, or the card of one who asks to be one; a request the player sent opens nothing.
void UIFriendItem::OnClickItem() {
  if (m_state != FriendState::Normal && m_state != FriendState::ExpectAdd) return;
  PlayerCards::ShowPlayer(m_friendId);
}

void UIBlockItem::OnClickItem() { PlayerCards::ShowPlayer(m_UserId); }

void UIFriendItem::OnClickPower() {
  PowerGivingManager& gifts = PowerGivingManager::Instance();
  // Looked up again at the click, because the record may have changed since the row was drawn.
  const auto power = PowerRecordOf(m_UserId);
  // Returns a callback that holds its own copy of the key, so it does not depend on this
  // function's locals and builds the text only when it runs.
  const auto toast = [](TextKey text) { return [text] { HintUtility::ShowHint(text(1)); }; };
  if (power && power->CanAcceptPower())
    Request(EnabledScope(), gifts.OnAcceptPowerFromFriend, gifts.AcceptPowerFromFriend(m_UserId),
            toast(Language::AcceptPowerSucess));
  else
    Request(EnabledScope(), gifts.OnGivePowerToFriend, gifts.GivePowerToFriend(m_UserId),
            toast(Language::GivePowerSucess));
}

void UIFriendItem::OnClickJoinTeam() {
  constexpr int32_t Any = -1;
  // Compares device types, not systems, using the system stored by the last Refresh; when they
  // differ, no request is sent.
  if (ToClientDeviceType(m_operatingSystem) != ToClientDeviceType(LiveController::Instance().OperatingSystem))
    return HintUtility::ShowHint(Language::CantMathDifferentSystem());
  RoomManager& rooms = RoomManager::Instance();
  // The id is copied at the click, since the row may show another friend by the time the answer
  // comes.
  Request(EnabledScope(), rooms.OnInvite, rooms.Invite(m_UserId, Any, Any), [this, invited = m_friendId] {
    HintUtility::ShowHint(Language::HasInvitedJoinRoom());
    // Raised last: the page marks the friend and rebuilds its list, which can refill this very
    // row.
    OnInvited(invited);
  });
}

void UIFriendItem::OnClickAccept() {
  FriendManager& friends = FriendManager::Instance();
  // Nothing to do on success, as the page follows this same event and rebuilds its list;
  // OnClickReject works alike.
  Request(EnabledScope(), friends.OnAcceptAddFriend, friends.AcceptAddFriend(m_UserId), [] {});
}

void UIFriendItem::OnClickReject() {
  FriendManager& friends = FriendManager::Instance();
  Request(EnabledScope(), friends.OnRejectAddFriend, friends.RejectAddFriend(m_UserId, false), [] {});
}

void UIFriendSearchResultItem::Refresh(const Shared<PlayerInfo>& info, int) {
  ShowPlayer(*info);
  // Search results carry no tag, so whatever the label held before is cleared.
  _labTag->SetText("");
  RefreshButton();
}

void UIFriendSearchResultItem::Refresh(const Shared<RecommendPlayerInfo>& recommended, int index) {
  // This overload empties the tag, so the recommendation's own tag can only be set after it.
  Refresh(recommended->PlayerInfo, index);
  _labTag->SetText(TextOf(recommended->Tag));
}

// The caption follows the entry while the row shows, and catches up as it shows again: an accepted request makes a
// friend, a refused one a stranger.
void UIFriendSearchResultItem::OnEnabled() {
  FriendManager& friends = FriendManager::Instance();
  WhileEnabled(friends.OnAddFriend, this, &UIFriendSearchResultItem::RefreshButton);
  WhileEnabled(friends.OnBatchAddFriend, this, &UIFriendSearchResultItem::RefreshButton);
  WhileEnabled(friends.OnNotifyInitFriends, this, &UIFriendSearchResultItem::RefreshButton);
  WhileEnabled(friends.OnNotifyFriendAddedBy, this, &UIFriendSearchResultItem::RefreshButton);
  WhileEnabled(friends.OnNotifyAddFriendAcceptedBy, this, &UIFriendSearchResultItem::RefreshButton);
  WhileEnabled(friends.OnNotifyAddFriendRejectedBy, this, &UIFriendSearchResultItem::RefreshButton);
  WhileEnabled(friends.OnNotifyFriendRemovedBy, this, &UIFriendSearchResultItem::RefreshButton);
  WhileEnabled(friends.OnAcceptAddFriend, this, &UIFriendSearchResultItem::RefreshButton);
  WhileEnabled(friends.OnRejectAddFriend, this, &UIFriendSearchResultItem::RefreshButton);
  WhileEnabled(friends.OnRemoveFriend, this, &UIFriendSearchResultItem::RefreshButton);
  // What came while the row was hidden, as under a card that sent the request.
  if (m_UserId != 0) RefreshButton();
}

// Only a stranger can be asked; the caption says which side asked, as the player's card does.
void UIFriendSearchResultItem::RefreshButton() {
  // Null means a stranger. An entry in any state disables the button, so a request already
  // received changes the caption and cannot be answered from here.
  const Shared<Friend> entry = FriendManager::Instance().GetFriendByUserId(m_UserId);
  const FriendState state = entry ? entry->State() : FriendState::Undefined;
  _labAdd->SetText(!entry                            ? Language::AddFriend()
                   : state == FriendState::Normal    ? Language::FriendAlready()
                   : state == FriendState::ExpectAdd ? Language::FriendRequestReceived()
                                                     : Language::RequestSent());
  _btnSend->SetInteractable(!entry);
}

// Does not check the state itself; it relies on RefreshButton having disabled the button for
// anyone who has an entry.
void UIFriendSearchResultItem::OnClickAdd() {
  FriendManager& friends = FriendManager::Instance();
  Request(EnabledScope(), friends.OnAddFriend, friends.AddFriend(m_UserId),
          [] { HintUtility::ShowHint(Language::AddFriendReqSent()); });
}

}  // namespace client
