#pragma once

#include <map>
#include <optional>

#include "appcore/managers/social/FamilyManager.h"
#include "client/chat/ChatHistory.h"
#include "common/core/Singleton.h"

namespace client {

// The talk of the player's family: its last hundred lines, an unread count while the family page is not in front, and
// the lines that the client makes of the family's news (who joined, left, got a new identity, opened the family VIP).
class FamilyChatChannel : public Singleton<FamilyChatChannel>, public IChatChannel {
 public:
  static constexpr size_t SaveRecordsCount = 100;

  // A line that the client makes of the family's news; its sender is user 0.
  struct FamilySystemMessage : ChatMessage {
    enum class MessageType : int32_t {
      JoinFamily,  // someone else joined: the row offers to greet them
      LeaveFamily,
      IdentityChanged,
      VipExpired,
      OpenFamilyVip,
      ManageJoinFamily,  // someone joined the player's own family: the row opens the member page
    };
    MessageType Type{};
  };
  using MessageType = FamilySystemMessage::MessageType;

  // The channel, and the new count.
  Event<IChatChannel&, int32_t> OnUnreadMsgCountChanged;

  ChatChannelType ChannelType() const override { return ChatChannelType::Family; }
  models::ChatType ChatType() const override { return models::ChatType::Family; }
  // Bringing the page to the front counts every line as read.
  void SetIsFocus(bool focus) override;

  IChatChannel& Init() override;
  void UnInit() override;
  void DoRecvMessage(const ChatLine& message) override;
  // `NotJoinedFamily` at once, and nothing sent, without a family.
  void SendMessage(const std::string& text, ChatMessageContentType type, TextSent completed) override;

  int32_t UnreadMsgCount() const { return m_unreadMsgCount; }
  void SetUnreadMsgCount(int32_t count);
  void RecoverMessages() const { m_history.Replay(OnRecvMessage); }
  const std::deque<ChatLine>& HistoryRecords() const { return m_history.Lines(); }

  // Straight into this channel: the hub's filters never see the family's news.
  void RecvFamilySystemMsg(const Shared<FamilySystemMessage>& line);
  // What kind of news a line is; none for any other line, a sender-0 one included.
  std::optional<MessageType> SystemTypeOf(const ChatLine& line) const;

 private:
  void AddSystemLine(MessageType type, const std::string& content);
  // The family's news, from the family manager.
  void OnJoinFamily(int32_t memberId, const std::string& nickName);
  void OnLeaveFamily(int32_t memberId, const std::string& nickName);
  void OnModifyIdentity(int32_t memberId, const std::string& nickName, FamilyIdentity before, FamilyIdentity after);
  void OnFamilyVipExpired();
  void OnOpenFamilyVip(int32_t memberId, const std::string& nickName, int32_t days);

  ChatHistory m_history{SaveRecordsCount};
  int32_t m_unreadMsgCount = 0;
  // The news lines that are still held somewhere, by address.
  std::map<const ChatMessage*, std::pair<std::weak_ptr<ChatMessage>, MessageType>> m_systemLines;
  Subscriptions m_family;
};

}  // namespace client
