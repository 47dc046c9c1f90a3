/*
 * Draws one player's message board from the lists that MessageBoard holds and turns the page's
 * buttons into requests to it. `Init` subscribes to the board's events, and most of their handlers
 * rebuild the whole page through `Refresh`; a removal only gives back its own row. `m_UserId`
 * decides which list is drawn, and while it is 0 or -1 the events that would redraw are ignored.
 */
#include "client/screens/messageboard/UIOfflineMessagePage.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/social/MessageBoard.h"
#include "client/screens/messageboard/MessageBoardRows.h"
#include "client/screens/messageboard/MessageBoardTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"

namespace client {

namespace {

constexpr int64_t ScrollDelay = 100;

}  // namespace

void UIOfflineMessagePage::Init() {
  MessageBoard& board = MessageBoard::Instance();
  // Dropping the old subscriptions first keeps a second `Init` from handling every answer twice.
  m_following.Clear();
  m_following.Add(board.OnGetLatestReceivedItems, this, &UIOfflineMessagePage::OnLatest);
  m_following.Add(board.OnGetMoreReceivedItems, this, &UIOfflineMessagePage::OnPage);
  // Pages of either list can share a handler, because `Refresh` picks the list by `m_UserId`.
  m_following.Add(board.OnGetMoreOtherReceivedItems, this, &UIOfflineMessagePage::OnPage);
  m_following.Add(board.OnLike, this, [this](MessageBoard&, int32_t code, int32_t, int64_t) { OnRedraw(code); });
  m_following.Add(board.OnMakeTop, this, [this](MessageBoard&, int32_t code, int64_t) { OnRedraw(code); });
  m_following.Add(board.OnClearReceivedItems, this, &UIOfflineMessagePage::OnRedraw);
  m_following.Add(board.OnRemoveReceivedItem, this, &UIOfflineMessagePage::OnRemoved);
}

void UIOfflineMessagePage::Clear() {
  m_following.Clear();
  ClearItems();
  m_edtText->SetText("");
  // With -1 the `m_UserId > 0` guards in the handlers fail until the next `Refresh` names an
  // owner.
  m_UserId = -1;
}

bool UIOfflineMessagePage::ShowsOwnBoard() const { return m_UserId == PlayerManager::MyUserId(); }

void UIOfflineMessagePage::ClearItems() { m_ItemRoot.CleanPool(); }

void UIOfflineMessagePage::Refresh(int32_t userId) {
  ClearItems();
  // Must be set before `ShowsOwnBoard` is asked, which compares this field.
  m_UserId = userId;
  const bool isMine = ShowsOwnBoard();
  m_OfflineMessageHint->SetActive(isMine);
  m_btnDeleteAll->SetActive(isMine);
  MessageBoard& board = MessageBoard::Instance();
  const auto& items = isMine ? board.ReceivedItems : board.OtherReceivedItems;
  for (const auto& item : items) m_ItemRoot.GetPoolObj().Refresh(userId, item);
  m_empty->SetActive(items.empty());
  m_More->GetNode().SetActive(!items.empty());
  m_More->SetUserId(userId);
  m_btnDeleteAll->SetActive(isMine && !items.empty());
  // The scroll runs later than this call, so the position is not yet at the top when `Refresh`
  // returns.
  MessageLooper::Instance().DelayPost(ScrollDelay, this,
                                      [this] { m_SR->SetVerticalPosition(1); });  // the top, with the newest
}

void UIOfflineMessagePage::OnClickSend() {
  const std::string text = m_edtText->Text();
  if (text.empty()) return;
  MessageBoard& board = MessageBoard::Instance();
  board.Send(m_UserId, text, [this, &board](int32_t code, const std::string& sent) {
    if (code == EC::Success) m_edtText->SetText(sent);
    // The field is emptied in the inner callback, not at the click, so the player keeps their text
    // until then. The list requests there have empty callbacks, since `OnLatest` and `OnPage` do
    // the drawing.
    Request(EnabledScope(), board.OnSend, code, [this, &board] {
      m_edtText->SetText("");
      if (ShowsOwnBoard())
        Request(EnabledScope(), board.OnGetLatestReceivedItems, board.GetLatestReceivedItems(), [](int32_t) {});
      else
        Request(EnabledScope(), board.OnGetMoreOtherReceivedItems, board.GetMoreOtherReceivedItems(m_UserId),
                [](int32_t) {});
    });
  });
}

void UIOfflineMessagePage::OnClickDeleteAll() {
  ConfirmDialogView::Confirm(Language::ConfirmDelete(), [this](bool confirmed) {
    MessageBoard& board = MessageBoard::Instance();
    if (confirmed) Request(EnabledScope(), board.OnClearReceivedItems, board.ClearReceivedItems(), [] {});
  });
}

// New messages are marked read only while the player looks at their own board.
void UIOfflineMessagePage::OnLatest(int32_t code, int32_t count) {
  // A count of 0 brings nothing new, so the rows and the scroll position stay as they are.
  if (code != EC::Success || count <= 0 || m_UserId <= 0) return;
  if (ShowsOwnBoard()) MessageBoard::Instance().ReadLatestReceivedItems();
  Refresh(m_UserId);
}

void UIOfflineMessagePage::OnPage(int32_t code, int32_t count) {
  if (code == EC::Success && count >= 1 && m_UserId > 0) Refresh(m_UserId);
}

// Takes no count, because a cleared board must be redrawn too, to show its empty state.
void UIOfflineMessagePage::OnRedraw(int32_t code) {
  if (code == EC::Success && m_UserId > 0) Refresh(m_UserId);
}

// The others stay where they are until the next redraw.
void UIOfflineMessagePage::OnRemoved(int32_t code, int64_t itemId) {
  if (code != EC::Success) return;
  for (const auto& row : m_ItemRoot.DisplayItems()) {
    // Leaves the loop at once, as giving a row back may change the list being walked.
    if (row->ItemId() == itemId) return m_ItemRoot.ReturnPoolObj(*row);
  }
}

COMPONENT(UIOfflineMessagePage, m_ItemRoot, m_SR, m_edtText, m_btnSend, m_btnDeleteAll, m_OfflineMessageHint, m_empty,
          m_More, OnClickSend, OnClickDeleteAll);

}  // namespace client
