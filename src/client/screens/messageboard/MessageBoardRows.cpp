/*
 * Draws one message of a message board and sends what the player does with it to MessageBoard.
 * Refresh decides from the board's owner which buttons appear, and the click handlers work on the
 * item it stored. Their success handlers are empty, so a row shows a new state only when Refresh
 * is called again.
 */
#include "client/screens/messageboard/MessageBoardRows.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/social/MessageBoard.h"
#include "client/screens/messageboard/MessageBoardTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/PlayerBadges.h"

namespace client {

// Takes seconds since the Unix epoch; the sum is in UTC and is converted to local time before
// formatting.
std::string BoardDateText(int64_t timestamp) {
  const DateTime local = (DateTime::UnixEpoch() + TimeSpan::FromSeconds(static_cast<double>(timestamp))).ToLocalTime();
  return local.ToString("yyyy-MM-dd HH:mm:ss");
}

// ownerId is the player whose board this is, while item->UserId is the writer, whose head icon is
// shown. Deleting and pinning are offered only on the player's own board, and pinning only for a
// message not yet on top.
void UIOfflineMessageItem::Refresh(int32_t ownerId, const Shared<MessageBoardItem>& item) {
  m_UserId = ownerId;
  m_Item = item;
  const bool isMine = ownerId == PlayerManager::MyUserId();
  m_btnDelete->SetActive(isMine);
  m_btnTop->SetActive(isMine && !item->IsTop);
  m_imgTop->SetActive(item->IsTop);
  m_labName->SetText(item->NickName);
  m_labMessage->SetText(item->Content);
  m_labLike->SetText(ToText(item->LikeCount));
  m_imgLike->Set("liked", item->HasLiked);
  m_labDateTime->SetText(BoardDateText(item->Timestamp));
  m_HeadIcon->Refresh(item->UserId, item->HeadIcon, item->HeadFrame);
  m_Sex->SetSex(item->Sex);
}

// Whether a second like counts is the server's to say.
void UIOfflineMessageItem::OnClickLike() {
  MessageBoard& board = MessageBoard::Instance();
  // A like names the board's owner as well as the message, since it may be given on another
  // player's board; the two requests below need only the message id.
  if (m_Item) Request(EnabledScope(), board.OnLike, board.Like(m_UserId, m_Item->Id), [] {});
}

void UIOfflineMessageItem::OnClickTop() {
  MessageBoard& board = MessageBoard::Instance();
  if (m_Item) Request(EnabledScope(), board.OnMakeTop, board.MakeTop(m_Item->Id), [] {});
}

// The message is the one shown when the button is pressed.
void UIOfflineMessageItem::OnClickDelete() {
  if (!m_Item) return;
  ConfirmDialogView::Confirm(Language::ConfirmDelete(), [this, id = m_Item->Id](bool confirmed) {
    MessageBoard& board = MessageBoard::Instance();
    if (confirmed) Request(EnabledScope(), board.OnRemoveReceivedItem, board.RemoveReceivedItem(id), [] {});
  });
}

// The player's own board and other boards have separate requests and events; only the latter needs
// the owner's id.
void UIOffineMessageMore::OnClickMore() {
  MessageBoard& board = MessageBoard::Instance();
  if (m_UserId == PlayerManager::MyUserId())
    Request(EnabledScope(), board.OnGetMoreReceivedItems, board.GetMoreReceivedItems(), [] {});
  else
    Request(EnabledScope(), board.OnGetMoreOtherReceivedItems, board.GetMoreOtherReceivedItems(m_UserId), [] {});
}

COMPONENT(UIOfflineMessageItem, m_labName, m_labDateTime, m_labMessage, m_labLike, m_imgLike, m_HeadIcon, m_Sex,
          m_btnDelete, m_btnTop, m_imgTop, OnClickLike, OnClickTop, OnClickDelete);
COMPONENT(UIOffineMessageMore, OnClickMore);

}  // namespace client
