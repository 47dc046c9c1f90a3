#pragma once

#include "client/chat/ChatChannel.h"
#include "client/ui/binding/PooledRows.h"

namespace client {

class ChatPhrasesSelector;
class EmojiItem;
class EmojiPopupFrame;
class FightChatThumbFrame;

// The chat of a fight between players: canned phrases and emoji to send, the fight's talk and news in a strip of its
// latest lines, and the whole of it in a history that opens on demand.
class FightChatPnl : public Component {
 public:
  static constexpr const char* MsgItemResPath = "Views/Chat/FightingChatMsgItem";

  // When the fight is ready, and when its view clears.
  void Init();
  void UnInit();

  int HistoryCount() const { return _history.Count(); }

 private:
  void OnClickHideChatPhrase();
  void OnClickHideEmojiPopup();
  void OnClickHideChatHistoryList();
  void OnRecvChatMessage(const ChatLine& line);
  void OnChatPhrasesChosen(const std::string& phrase);
  void EmojiOnClickEvent(EmojiItem& cell);
  void AddItem(const std::string& text);

  Ref<ChatPhrasesSelector> chatPhrasesSelector;
  Ref<EmojiPopupFrame> emojiPopupFrame;
  Ref<ScrollView> historyScroll;
  PooledRows<Label> _history;
  Ref<Toggle> emojiToggle;
  Ref<Toggle> historyToggle;
  Ref<Toggle> phraseToggle;
  Ref<FightChatThumbFrame> thumbFrame;
  Subscriptions m_whileInited;  // from `Init` to `UnInit`
};

}  // namespace client
