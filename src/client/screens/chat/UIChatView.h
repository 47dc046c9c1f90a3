#pragma once

#include <utility>

#include "client/chat/ChatChannel.h"
#include "client/ui/views/UIBaseView.h"
#include "models/social/Chat.h"

namespace client {

class ChatTextInput;
class FamilyChatChannelMessagesList;
class IChatChannel;
class RoomChatChannelMessagesList;
class SystemChatChannelMessagesList;
class UIPrivateChat;
class WorldChatChannelMessagesList;

// The chat, full screen: a page per channel (world, friends, room, family, news), the input that the world, room and
// family pages share, and the friends' talks. The friends and family tabs are marked while they hold unread lines, and
// the player may send only so fast.
class UIChatView : public UIBaseView {
 public:
  static constexpr const char* VIEW_NAME = "UIChatView";

  enum class ChatViewType : int32_t { cvtWorld, cvtFriend, cvtRoom, cvtFamily, CvtSystem };

  // The page to open on, and on the friends page whose talk; applied when the opening completes, or at once when the
  // view is open already (a player's card or a friend's row over it asks for a talk).
  void SetType(ChatViewType type, int32_t userId);

  // The send of both inputs: false when the line was refused at once, and stays in its field.
  bool OnClickSendMsg(const std::string& text, models::ChatMessageContentType type);
  // The focused page, and on the friends' page the friend talked to.
  static std::pair<ChatChannelType, int32_t> ShownChat();
  // A refused line comes back to the field that sent it while the chat that it went to is still shown.
  static void TakeBack(const Ref<ChatTextInput>& input, std::pair<ChatChannelType, int32_t> sentTo);

 private:
  void DoInit() override;
  void DoResetOpening() override;
  void DoOpenStart() override;
  void DoOpenComplete() override;
  void DoCloseStart() override;
  void DoCloseComplete() override;
  void OnDestroyed() override;

  void OnClickActiveWorldChannel(bool on);
  void OnClickActivePrivateChannel(bool on);
  void OnClickActiveRoomChannel(bool on);
  void OnClickActiveFamilyChannel(bool on);
  void OnClickActiveSystemChannel(bool on);
  void OnClickInput();
  void RefreshOnOpenComplete();
  void OnUnreadMsgCountChanged(IChatChannel& channel, int32_t count);
  void ShowPage(ChatViewType type);
  // The page that the opening asks for, or the world's when its tab is hidden.
  ChatViewType OpeningPage() const;
  // Shows that page, the talk asked for on it, and the input that it shares.
  void ShowOpeningPage();
  void HidePages();

  std::vector<Ref<Toggle>> m_TypeToggles;  // by `ChatViewType`
  Ref<Node> privateNewMsgHint;
  Ref<Node> familyNewMsgHint;
  Ref<SystemChatChannelMessagesList> systemMsgList;
  Ref<WorldChatChannelMessagesList> worldMsgList;
  Ref<RoomChatChannelMessagesList> roomMsgList;
  Ref<FamilyChatChannelMessagesList> familyMsgList;
  Ref<UIPrivateChat> privateChat;
  Ref<ChatTextInput> chatTextInput;
  Ref<ChatTextInput> m_sendingInput;  // the input of the latest line, which a refusal gives back to it
  // Where the latest line went: its page and, on the friends' page, the friend; a refused line is never put back where
  // it would be sent to another chat than the one it was typed in.
  std::pair<ChatChannelType, int32_t> m_sentTo{};

  Subscriptions m_whileAlive;  // from `DoInit` on: the view, pooled while closed, follows the hub all along
  int _sentCount = 0;
  double _sentTimeWindowStartPoint = -1e9;  // seconds of the frame clock
  int32_t m_UserId = 0;
  ChatViewType m_ChatViewType = ChatViewType::cvtWorld;
  bool m_opened = false;  // from the end of the opening to the start of the closing
  static constexpr double _sentTimeWindow = 2;
  static constexpr int _maxCountAtWindow = 5;
};

}  // namespace client
