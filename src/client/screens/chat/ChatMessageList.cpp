/*
 * Shows chat lines in a recycling list whose rows borrow their content from a pool. New lines and
 * pages of history become models that pair a message with the resource path of its row; the agent
 * of a row then takes an item of that path from the pool and hands it the message.
 * `_scrollAtBottom`, kept by the scroll and drag handlers, decides whether the list follows a new
 * line. Lines that reach a hidden list with rows are held back until `RefreshOnOpenComplete` shows
 * them.
 */
#include "client/screens/chat/ChatMessageList.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/social/FriendManager.h"
#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/chat/EmojiParse.h"
#include "client/screens/chat/EmojiPicker.h"
#include "client/ui/Views.h"
#include "client/ui/effects/SpriteAnimPlayer.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/NicknameLabel.h"
#include "client/widgets/player/PlayerBadges.h"
#include "common/core/Strings.h"

namespace client {

COMPONENT(ChatMessageItemAgent, holder);
COMPONENT(ChatMessagesScrollList, othersItemResPath, selfItemResPath, msgLimit, _chatMessagesListAdapter);
COMPONENT(ChatMessageItem, playerHeadIcon, sex, nickname, messsage, spriteAnimPlayer);
COMPONENT(InRoomSimpleChatItem, speaker, text);

namespace {

constexpr float FollowSeconds = 0.2f;
// How much of the last row may lie below the view for the list still to rest at its bottom, and how much must for it
// to have left.
constexpr float BackAtBottomShare = 0.1f;
// The gap between the two shares keeps the state steady: with 0.15 of the last row hidden, neither
// handler changes it.
constexpr float LeftBottomShare = 0.25f;

bool IsMine(const models::ChatMessage& message) { return message.Sender->UserId == PlayerManager::MyUserId(); }

}  // namespace

// Counts whole UTF-8 characters rather than bytes, so a cut never splits one. A text of exactly
// `MaxChatRowCharacters` stays as it is; one character more, and the last is replaced by the
// ellipsis.
std::string ChatRowText(std::string_view text) {
  static constexpr std::string_view Ellipsis = "\u2026";
  size_t at = 0;
  for (int32_t characters = 0; at < text.size() && characters < MaxChatRowCharacters; ++characters) {
    const size_t length = Utf8CharacterAt(text.substr(at));
    // No character can be read here, so the text ends at this point and the loop cannot stand
    // still.
    if (length == 0) break;
    at += length;
  }
  std::string shown(text.substr(0, at));
  if (at < text.size()) shown += Ellipsis;
  return shown;
}

// Name and text are isolated from each other so that a right-to-left name does not reorder what
// follows it. The limit applies to the joined line, name and separator included.
std::string ChatSaying(std::string_view name, std::string_view text) {
  return ChatRowText(Format("{0} : {1}", IsolateDirection(name), IsolateDirection(text)));
}

void ChatMessageItemAgent::Refresh(const ChatMessageModel& model, int) {
  _isMySendt = IsMine(*model.Message);
  GetNode().Set("mine", _isMySendt);
  // The old item goes back first, as the new line may need another kind of row. Clearing the
  // pointer then matters: if nothing can be allocated, the row must not keep an item that the pool
  // owns again.
  if (_chatMessageItem) SceneObjectPool::Free(_chatMessageItem->GetNode());
  _chatMessageItem = nullptr;
  const Ref<Node> item = SceneObjectPool::Allocate(model.ItemResPath, holder);
  if (!item) return;
  // A pooled node may still have the scale and place of its last use.
  item->SetScale(1);
  item->SetLocalPosition({});
  _chatMessageItem = item->GetComponent<BaseChatMessageItem>();
  if (_chatMessageItem) _chatMessageItem->RefreshMessage(model.Message);
}

void ChatMessageItemAgent::OnDestroyed() {
  if (_chatMessageItem) SceneObjectPool::Free(_chatMessageItem->GetNode());
}

void ChatMessagesScrollList::Init() {
  // A second `Init` without an `UnInit` between must not subscribe the scroll handlers twice.
  if (!_initialised) {
    _initialised = true;
    WhileInited(List().OnScrolled, this, &ChatMessagesScrollList::OnScrolled);
    WhileInited(List().OnEndDrag, this, &ChatMessagesScrollList::OnEndDrag);
  }
}

void ChatMessagesScrollList::UnInit() {
  // Subscriptions end first, so that no new line arrives while the list is being emptied.
  m_whileInited.Clear();
  _initialised = false;
  _newChatMessages.clear();
  ClearMessages();
}

std::string ChatMessagesScrollList::GetChatMsgItemResPath(const models::ChatMessage& message) const {
  return IsMine(message) ? selfItemResPath : othersItemResPath;
}

ChatMessageModel ChatMessagesScrollList::ModelOf(const Shared<models::ChatMessage>& message) const {
  return {message, GetChatMsgItemResPath(*message)};
}

void ChatMessagesScrollList::ShowNewMessage(const Shared<models::ChatMessage>& message) {
  // A hidden list that is empty takes its first line at once; later ones wait in order of arrival.
  if (!ActiveSelf() && Count() > 0) {
    _newChatMessages.push_back(message);
    return;
  }
  // The oldest row makes room for the new one: with a limit of 50 and 50 rows, one goes and one
  // comes. A limit of 0 or less means no limit.
  if (msgLimit > 0 && Count() >= msgLimit) _chatMessagesListAdapter.RemoveItems(0, 1, RecyclingList::Keep::Bottom);
  // Read before the insertion, which may itself scroll the list and change the flag.
  const bool wasAtBottom = _scrollAtBottom;
  _chatMessagesListAdapter.InsertItems(Count(), {ModelOf(message)}, RecyclingList::Keep::Top);
  if (!ActiveInHierarchy()) return;
  // The player's own line always brings the list down; someone else's does so only if he was at
  // the bottom, so reading older lines is not disturbed.
  if (wasAtBottom || IsMine(*message)) {
    if (List().IsSmoothScrolling()) {
      // A line that comes during the smooth scroll of an earlier one jumps straight to the end, so
      // a burst does not leave the list trailing behind.
      List().ScrollTo(Count() - 1);
    } else {
      List().SmoothScrollTo(Count() - 1, FollowSeconds);
    }
  }
}

void ChatMessagesScrollList::ShowHistoryMessage(const std::vector<Shared<models::ChatMessage>>& page) {
  if (page.empty()) return;
  std::vector<ChatMessageModel> models;
  models.reserve(page.size());
  // A page runs from newest to oldest while rows run downwards from the oldest, so it is turned
  // round: 9, 8, 7 go in as 7, 8, 9 above the present rows.
  for (auto line = page.rbegin(); line != page.rend(); ++line) models.push_back(ModelOf(*line));
  _chatMessagesListAdapter.InsertItems(0, models, RecyclingList::Keep::Bottom);
}

void ChatMessagesScrollList::ClearMessages() {
  if (Count() > 0) _chatMessagesListAdapter.ResetItems(std::vector<ChatMessageModel>{});
}

void ChatMessagesScrollList::RemoveMessage(const Shared<models::ChatMessage>& message) {
  // The line may be held back rather than shown, so both places are searched; one found in neither
  // changes nothing.
  std::erase(_newChatMessages, message);
  const auto& rows = Rows();
  const auto row = std::ranges::find(rows, message, &ChatMessageModel::Message);
  if (row != rows.end())
    _chatMessagesListAdapter.RemoveItems(static_cast<int>(row - rows.begin()), 1, RecyclingList::Keep::Bottom);
}

void ChatMessagesScrollList::RefreshOnOpenComplete() {
  if (!ActiveSelf()) return;
  // The held lines are moved out before the loop, because `ShowNewMessage` may add to the same
  // vector and upset a walk over it.
  const auto held = std::exchange(_newChatMessages, {});
  for (const auto& message : held) ShowNewMessage(message);
}

void ChatMessagesScrollList::ReLayoutAndScrollToBottom() {
  if (Count() > 0) List().ScrollTo(Count() - 1);
}

void ChatMessagesScrollList::SetScrollAtBottom(bool atBottom) {
  // Only a change goes on, so `ScrolledToBottom` runs once for each arrival and not for each
  // scroll event.
  if (atBottom == _scrollAtBottom) return;
  _scrollAtBottom = atBottom;
  if (atBottom) ScrolledToBottom();
}

// Can only set the flag, never clear it. A new row pushes the end out of view without the reader
// having moved, and the list must still count as resting at the bottom to follow it.
void ChatMessagesScrollList::OnScrolled(Vec2 position) {
  if (position.y == _currentPos) return;
  _currentPos = position.y;
  const int last = Count() - 1;
  if (IsValidRow(last) && List().HiddenShare(0) <= 0 && List().HiddenShare(last) <= BackAtBottomShare &&
      !_scrollAtBottom)
    SetScrollAtBottom(true);
}

void ChatMessagesScrollList::OnEndDrag(Vec2 dragged) {
  // The world's y grows upwards: pulling the list down past its top moves the pointer down.
  if (dragged.y < 0 && List().NormalizedPosition().y >= 1) ScrolledToTop();
  const int last = Count() - 1;
  // Only the reader's own drag leaves the bottom: letting go with 0.3 of the last row hidden does,
  // with 0.2 it does not.
  if (IsValidRow(last) && List().HiddenShare(last) >= LeftBottomShare && _scrollAtBottom) _scrollAtBottom = false;
}

void ChatMessageItem::RefreshMessage(const Shared<models::ChatMessage>& message) {
  // Kept so that the head can be drawn again when a friend's details change.
  m_message = message;
  const models::ChatContact& sender = *message->Sender;
  nickname->Refresh(ChatRowText(sender.NickName), sender.IsValidVip(), sender.VipLevel());
  sex->SetSex(sender.Sex);
  m_senderId = sender.UserId;
  ShowHead(sender);
  const Shared<models::Emoji> emoji = EmojiParse::EmojiOf(*message);
  const bool isText = message->ContentType == models::ChatMessageContentType::Text;
  // A row is reused, so a line that it cannot show (an unknown kind, an emoji that the table lacks) leaves it empty.
  messsage->SetText(isText ? ChatRowText(message->Content) : "");
  messsage->SetActive(isText);
  spriteAnimPlayer->SetSprites(emoji ? FramesOf(*emoji) : std::vector<SpriteRef>{});
  spriteAnimPlayer->SetActive(emoji != nullptr);
  if (emoji) {
    spriteAnimPlayer->Play();
  } else {
    // The image would otherwise keep the last frame of an emoji that this row showed before.
    spriteAnimPlayer->GetComponent<Image>()->SetSprite({});
  }
}

// As the sender looks now: the player as his record has him, a friend as the friend list was last told, anyone else as
// he was when he sent the line.
void ChatMessageItem::ShowHead(const models::ChatContact& sender) {
  const bool isMine = sender.UserId == PlayerManager::MyUserId();
  playerHeadIcon->SetIsSelf(isMine);
  if (isMine) return;
  const Shared<Friend> entry = FriendManager::Instance().GetFriendByUserId(sender.UserId);
  // Without a friend entry, or with one that has no details yet, the head comes from the line
  // itself.
  if (const Shared<PlayerInfo> now = entry ? entry->Info() : nullptr) {
    playerHeadIcon->SetPlayerHeadIcon(sender.UserId, now->HeadIcon, now->HeadFrame, true);
  } else {
    playerHeadIcon->SetPlayerHeadIcon(sender.UserId, sender.HeadIcon, sender.HeadFrame, true);
  }
}

void ChatMessageItem::OnEnabled() {
  WhileEnabled(FriendManager::Instance().OnNotifyFriendInfoChanged, this, [this](const Shared<Friend>& entry) {
    // The row may be enabled before it has been given a line, and news of other friends does not
    // concern it.
    if (m_message && entry && entry->FriendId() == m_senderId) ShowHead(*m_message->Sender);
  });
}

void InRoomSimpleChatItem::RefreshMessage(const Shared<models::ChatMessage>& message) {
  speaker->SetText(ChatRowText(IsMine(*message) ? Language::Me() : std::string(message->Sender->NickName)));
  // The speaker has a label of his own, so the name is left out here and only the separator leads
  // the text.
  text->SetText(ChatSaying("", std::string(message->Content)));
}

}  // namespace client
