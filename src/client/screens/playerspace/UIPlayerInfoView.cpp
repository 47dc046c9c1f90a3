/*
 * Shows another player's card and carries out what can be done about them: friendship, blocking,
 * family invitation, chat, visiting their space, complaint and message. Refresh(userId) stores the
 * id and asks for the profile; the matching answer is kept in m_PlayerInfo and RefreshUI draws
 * from it. Friendship and blocking are read from their managers instead, so events from those
 * managers redraw them while the card is open. The toggles for both show the managers' state and
 * never the click itself.
 */
#include "client/screens/playerspace/UIPlayerInfoView.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/social/BlockManager.h"
#include "appcore/managers/social/FamilyManager.h"
#include "appcore/managers/social/FriendManager.h"
#include "appcore/managers/social/PlayerController.h"
#include "client/chat/ChatController.h"
#include "client/screens/messageboard/UIOfflineMessageSendView.h"
#include "client/screens/playerspace/PlayerCards.h"
#include "client/screens/playerspace/PlayerSpaceTexts.h"
#include "client/screens/playerspace/UIComplainView.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/NicknameLabel.h"
#include "client/widgets/player/PlayerBadges.h"
#include "client/widgets/standing/DivisionWidgets.h"
#include "client/widgets/standing/ScoreWidgets.h"
#include "models/player/Player.h"
#include "views/MessageBoard.h"
#include "views/PlayerSpace.h"

namespace client {

namespace {

// A missing entry comes back as an empty pointer, which the callers read as no relation at all,
// neither friend nor request.
Shared<Friend> FriendEntryOf(int32_t userId) {
  const auto* found = FriendManager::Instance().Friends.Find(userId);
  return found ? *found : nullptr;
}

// An operating system that this side does not know shows nothing, rather than the last card's.
std::string PlatformText(ClientOperatingSystem system) {
  switch (system) {
    case ClientOperatingSystem::Undefined:
      return Language::None();
    case ClientOperatingSystem::Windows:
      return Language::PC();
    case ClientOperatingSystem::Android:
      return Language::Android();
    case ClientOperatingSystem::iOS:
      return Language::IOS();
    case ClientOperatingSystem::H5:
      return Language::H5();
    default:
      return {};
  }
}

std::string OrNone(const std::string& text) { return text.empty() ? Language::None() : text; }

}  // namespace

COMPONENT(UIPlayerInfoView, m_HeadIcon, m_POI, m_labOnline, m_NickName, m_btnLike, m_labPlatform, m_DS, m_DI,
          m_labDivsion, m_labScoreLevel, m_labFamily, m_labAge, m_labLocation, m_labMemo, m_sex, m_togFriend,
          m_labFriend, m_togBlock, m_btnFamilyInvite, m_btnChat, m_card, OnClickAddFriend, OnClickRemoveFriend,
          OnClickTogBlock, OnClickFamilyInvite, OnClickChat, OnClickHome, OnClickComplain, OnClickOfflineMessage);

void UIPlayerInfoView::Refresh(int32_t userId) {
  // The id is stored before the request goes out, because the answer is compared with it. The old
  // profile is dropped at the same time, so that a friend event cannot draw it under the new id.
  m_UserId = userId;
  m_PlayerInfo = nullptr;
  m_card->SetActive(false);
  PlayerController& players = PlayerController::Instance();
  // Only the answer about the player shown draws: another screen may ask about someone else meanwhile.
  Request(players.OnGetPlayerInfo, players.GetPlayerInfo(userId), [this, userId](const Shared<PlayerInfo>& info) {
    // After Refresh(5) and then Refresh(7), a late answer about 5 passes the first two tests but
    // fails the last, since m_UserId is 7 by then.
    if (!info || info->UserId != userId || userId != m_UserId) return;
    m_PlayerInfo = info;
    RefreshUI();
  });
}

void UIPlayerInfoView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  // With the id at 0, an answer still on its way for the last player no longer matches and is
  // dropped.
  m_UserId = 0;
  m_PlayerInfo = nullptr;
  m_card->SetActive(false);
}

void UIPlayerInfoView::DoOpenStart() {
  UIBaseView::DoOpenStart();
  FriendManager& friends = FriendManager::Instance();
  // These events come from the other side and carry only the entry. The answers to own requests
  // carry an error code first, so they go through the lambda below, which ignores failures.
  for (auto* event :
       {&friends.OnNotifyFriendAddedBy, &friends.OnNotifyFriendRemovedBy, &friends.OnNotifyAddFriendAcceptedBy})
    WhileOpen(*event, this, &UIPlayerInfoView::RedrawIfShown);
  const auto redraw = [this](int32_t errorCode, const Shared<Friend>& entry) {
    if (errorCode == EC::Success) RedrawIfShown(entry);
  };
  WhileOpen(friends.OnAcceptAddFriend, this, redraw);
  WhileOpen(friends.OnRemoveFriend, this, redraw);
  WhileOpen(friends.OnAddFriend, this, redraw);
  BlockManager& blocks = BlockManager::Instance();
  // RefreshBlock asks the block list about the player shown, so it does not matter whom the change
  // was about.
  WhileOpen(blocks.OnAddBlock, this, &UIPlayerInfoView::RefreshBlock);
  WhileOpen(blocks.OnRemoveBlock, this, &UIPlayerInfoView::RefreshBlock);
}

void UIPlayerInfoView::RedrawIfShown(const Shared<Friend>& entry) {
  if (entry && entry->FriendId() == m_UserId) RefreshUI();
}

void UIPlayerInfoView::RefreshUI() {
  // A friend event can arrive before the profile does; there is nothing to draw then, and the
  // answer will draw the card with the new state.
  if (!m_PlayerInfo) return;
  const PlayerInfo& info = *m_PlayerInfo;
  m_card->SetActive(true);
  m_HeadIcon->SetIsSelf(false);
  m_HeadIcon->Refresh(info.UserId, info.HeadIcon, info.HeadFrame);
  m_POI->Refresh(info);
  m_labOnline->Refresh(info);
  m_NickName->Refresh(info.NickName, info.IsValidVip(), info.VipLevel());
  m_btnLike->Refresh(info.UserId, info.LikeCount);
  m_labPlatform->SetText(PlatformText(info.OperatingSystem));
  m_DS->Refresh(info.DivisionExp);
  m_DI->Refresh(info.DivisionExp);
  m_labDivsion->Refresh(info.DivisionExp);
  m_labScoreLevel->Refresh(info.Score);
  m_labFamily->SetText(OrNone(info.FamilyName));
  // Inviting needs a family on this side and none on the other. With an own FamilyId of 12 it
  // shows for a player whose FamilyId is 0 and hides for one whose FamilyId is 7.
  m_btnFamilyInvite->SetActive(PlayerManager::MyPlayer()->FamilyId() != 0 && info.FamilyId == 0);
  // A new player has told no age yet, which the card says as it does of the other facts; a sex that this side does
  // not know shows neither.
  m_sex->SetSex(info.Sex);
  m_labAge->SetText(info.Age > 0 ? std::to_string(info.Age) : Language::None());
  m_labLocation->SetText(OrNone(info.City));
  m_labMemo->SetText(info.Signature);
  RefreshFriendship();
  RefreshBlock();
}

// A friendship in a state that this side does not know says nothing, rather than what the last card said.
void UIPlayerInfoView::RefreshFriendship() {
  // The entry is looked up at each call and not kept, so the label and the toggle follow the
  // friend list even when the profile is older.
  const auto entry = FriendEntryOf(m_UserId);
  const auto label = [&entry]() -> std::string {
    if (!entry) return Language::AddFriend();
    switch (entry->State()) {
      case FriendState::Normal:
        return Language::DeleteFriend();
      case FriendState::ExpectAdd:
        return Language::AcceptFriend();
      case FriendState::RequestAdd:  // as the search's rows say
        return Language::RequestSent();
      default:
        return {};
    }
  };
  const bool isFriend = entry && entry->State() == FriendState::Normal;
  m_togFriend->SetIsOnWithoutNotify(isFriend);
  // One talks privately with a friend who is online; the card is drawn only once the profile has come.
  m_btnChat->SetActive(isFriend && m_PlayerInfo && m_PlayerInfo->IsOnline);
  // The own card keeps the toggle but does not let it be pressed, as one cannot befriend oneself.
  m_togFriend->SetInteractable(m_UserId != PlayerManager::MyUserId());
  m_labFriend->SetText(label());
}

void UIPlayerInfoView::RefreshBlock() { m_togBlock->SetIsOnWithoutNotify(BlockManager::IsBlocked(m_UserId)); }

// The value from the toggle is ignored, since the action depends on the entry: none sends a
// request, ExpectAdd accepts the other's request, RequestAdd only repeats that one was sent, and
// Normal leads to removal.
void UIPlayerInfoView::OnClickAddFriend(bool) {
  // The toggle shows the friendship, which only an answer changes.
  RefreshFriendship();
  if (!m_PlayerInfo) return;
  FriendManager& friends = FriendManager::Instance();
  const auto entry = FriendEntryOf(m_UserId);
  if (!entry) {
    Request(friends.OnAddFriend, friends.AddFriend(m_UserId),
            [] { HintUtility::ShowHint(Language::AddFriendReqSent()); });
    return;
  }
  switch (entry->State()) {
    case FriendState::Normal:
      return OnClickRemoveFriend();
    case FriendState::RequestAdd:
      return HintUtility::ShowHint(Language::AddFriendReqSent());
    case FriendState::ExpectAdd:
      Request(friends.OnAcceptAddFriend, friends.AcceptAddFriend(m_UserId), [] {});
      return;
    default:
      return;
  }
}

// Reached from its own handler binding and from OnClickAddFriend, so the state is checked here
// too.
void UIPlayerInfoView::OnClickRemoveFriend() {
  const auto entry = FriendEntryOf(m_UserId);
  if (!entry || entry->State() != FriendState::Normal) return;
  // An entry may have no Info; the question then carries an empty name.
  const std::string name = entry->Info() ? std::string(entry->Info()->NickName) : std::string();
  // The id is captured when the question is asked. The card may show someone else by the time it
  // is confirmed, and the friend named in the question must be the one removed.
  ConfirmDialogView::Ask(Language::DeleteFriendHint(name), this, [this, userId = m_UserId] {
    FriendManager& friends = FriendManager::Instance();
    Request(friends.OnRemoveFriend, friends.RemoveFriend(userId), [] {});
  });
}

void UIPlayerInfoView::OnClickTogBlock(bool on) {
  BlockManager& blocks = BlockManager::Instance();
  // The wish stays in the parameter, so setting the toggle back to the list's state before sending
  // loses nothing.
  RefreshBlock();  // the list says, once the answer has come
  if (on)
    Request(blocks.OnAddBlock, blocks.AddBlock(m_UserId), [] {});
  else
    Request(blocks.OnRemoveBlock, blocks.RemoveBlock(m_UserId), [] {});
}

void UIPlayerInfoView::OnClickFamilyInvite() {
  FamilyManager& families = FamilyManager::Instance();
  Request(families.OnInviteJoinMyFamily, families.InviteJoinMyFamily(m_UserId),
          [] { HintUtility::ShowHint(Language::InviteFamilySuccess()); });
}

void UIPlayerInfoView::OnClickChat() {
  if (m_UserId == 0) return;
  // The id is copied before Close, so the chat opens for this player whatever closing does to
  // m_UserId.
  const int32_t userId = m_UserId;
  Close();
  ChatController::OpenChat(ChatChannelType::Player, userId);
}

void UIPlayerInfoView::OnClickHome() {
  if (m_UserId == 0) return;
  const int32_t userId = m_UserId;
  Close();
  PlayerCards::ShowSpace(userId);
}

void UIPlayerInfoView::OnClickComplain() {
  // The view is filled only if ShowView returns one.
  if (const auto view = UIViewManager::ShowView<UIComplainView>()) view->SetUserId(m_UserId);
}

// Only once the profile has come: the view shows whom the message is for.
void UIPlayerInfoView::OnClickOfflineMessage() {
  if (!m_PlayerInfo) return;
  if (const auto view = UIViewManager::ShowView<UIOfflineMessageSendView>()) view->Refresh(*m_PlayerInfo);
}

}  // namespace client
