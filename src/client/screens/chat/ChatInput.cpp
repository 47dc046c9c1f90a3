#include "client/screens/chat/ChatInput.h"

#include <utility>

#include "client/chat/EmojiParse.h"
#include "client/screens/chat/EmojiPicker.h"
#include "client/ui/Views.h"
#include "common/config/ConfigManager.h"
#include "common/core/Letters.h"
#include "engine/scene/Frame.h"

namespace client {

COMPONENT(ChatTextInput, _input, emojiPopupFrame, OnClickEmoji, OnClickSend);
COMPONENT(ChatPhraseData, label, OnClick);
COMPONENT(ChatPhrasesSelector, scrollList);

void ChatTextInput::Init() {
  m_whileInited.Add(emojiPopupFrame->OnClickEvent, this, &ChatTextInput::OnEmojiPicked);
  m_whileInited.Add(_input->OnBeginEdit, this, &ChatTextInput::OnClickInput);
  emojiPopupFrame->SetActive(false);
  emojiPopupFrame->SetItems();
}

void ChatTextInput::UnInit() { m_whileInited.Clear(); }

void ChatTextInput::Clear() {
  _input->SetTextWithoutNotify("");
  emojiPopupFrame->SetActive(false);
  m_latestLine.clear();
}

void ChatTextInput::TakeBack() {
  // A refusal comes within a round trip; one later than this is another line's, sent from elsewhere.
  constexpr double LongestRefusalWait = 10;
  const std::string line = std::exchange(m_latestLine, {});
  if (line.empty() || Frame::Time() > m_latestLineSent + LongestRefusalWait || !_input->Text().empty()) return;
  _input->SetTextWithoutNotify(line);
}

void ChatTextInput::OnClickEmoji() { emojiPopupFrame->SetActive(!emojiPopupFrame->ActiveSelf()); }

void ChatTextInput::OnClickSend() {
  const std::string text = _input->Text();
  // A line that shows nothing is not sent, as the server refuses a name or a note that shows nothing.
  if (IsBlank(text)) return;
  Send(text, models::ChatMessageContentType::Text);
}

void ChatTextInput::OnEmojiPicked(EmojiItem& cell) {
  // What the player had typed is dropped: the emoji is a line of its own.
  if (EmojiParse::GetPlaceholder(cell.EmojiName))
    Send(std::to_string(cell.Index), models::ChatMessageContentType::Texture);
  emojiPopupFrame->SetActive(false);
}

// The field takes the keys back from a press on the send button or the picker, so that the next line is typed at once.
void ChatTextInput::Send(const std::string& text, models::ChatMessageContentType type) {
  const bool went = !OnInputText || OnInputText(text, type);
  const bool typed = type == models::ChatMessageContentType::Text;
  m_latestLine = went && typed ? text : "";
  m_latestLineSent = Frame::Time();
  if (went || !typed) _input->SetText("");
  _input->Focus();
}

void ChatPhraseData::SetData(int index, const std::string& text) {
  Index = index;
  label->SetText(text);
}

void ChatPhrasesSelector::Init() {
  options = *ConfigManager::Instance().Get<List<std::string>>("ChatPhrases.json");
  int index = 0;
  scrollList.Rebuild(options, [this, &index](ChatPhraseData& button, const std::string& phrase) {
    button.OnChosen.Add(this, &ChatPhrasesSelector::OnChosen);
    button.SetData(index++, phrase);
  });
}

void ChatPhrasesSelector::UnInit() { scrollList.CleanPool(); }

}  // namespace client
