#pragma once

#include <functional>
#include <string>

#include "client/ui/binding/PooledRows.h"
#include "engine/scene/Component.h"
#include "models/social/Chat.h"

namespace client {

class EmojiItem;
class EmojiPopupFrame;

// The line editor of the chat pages, with its send button and emoji picker. It hands each line, or each picked emoji,
// to its owner and empties itself; sending, filtering and limiting are the owner's. A line that the owner refuses at
// once stays in the field, and one that the server refuses soon after comes back to it, so that it may be sent again.
class ChatTextInput : public Component {
 public:
  using ChatTextInputClickedEvent = Event<>;
  // The owner's send: the text and its kind. An emoji goes as its row's index. False when it refused the line at once.
  using InputHandler = std::function<bool(const std::string& text, models::ChatMessageContentType type)>;

  InputHandler OnInputText;
  // The player tapped the field.
  ChatTextInputClickedEvent onClick;

  void Init();
  void UnInit();
  // Empties the field and hides the picker.
  void Clear();
  // The server refused a line: the latest typed line sent from this field comes back to it, if it went within the
  // last few seconds and nothing has been typed since.
  void TakeBack();

 private:
  void OnClickEmoji();
  void OnClickSend();
  void OnClickInput() { onClick(); }
  void OnEmojiPicked(EmojiItem& cell);
  void Send(const std::string& text, models::ChatMessageContentType type);

  Ref<TextField> _input;
  Ref<EmojiPopupFrame> emojiPopupFrame;
  Subscriptions m_whileInited;     // from `Init` to `UnInit`
  std::string m_latestLine;        // the latest typed line that went, until it is taken back or another goes
  double m_latestLineSent = -1e9;  // seconds of the frame clock
};

// One phrase button.
class ChatPhraseData : public Component {
 public:
  static constexpr const char* ResPath = "Views/Chat/ChatPhraseItem";

  Event<ChatPhraseData&> OnChosen;
  int Index = -1;

  void SetData(int index, const std::string& text);

 private:
  void OnClick() { OnChosen(*this); }

  Ref<Label> label;
};

// The fixed phrases of "ChatPhrases.json", as buttons; reports the one that the player picks.
class ChatPhrasesSelector : public Component {
 public:
  Event<const std::string&> OnChatPhrasesChosen;

  void Init();
  void UnInit();

 private:
  void OnChosen(ChatPhraseData& button) { OnChatPhrasesChosen(options.at(button.Index)); }

  PooledRows<ChatPhraseData> scrollList;
  List<std::string> options;
};

}  // namespace client
