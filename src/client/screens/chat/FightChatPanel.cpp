/*
 * Runs the chat panel of a fight. Phrases and emoji that the player picks go out through
 * FightChatChannel, and the lines which that channel reports are added to the history as plain
 * labels. The strip of latest lines is fed separately, by its own list. Init and UnInit bracket
 * all of this, and the subscriptions live between them.
 */
#include "client/screens/chat/FightChatPanel.h"

#include "client/chat/EmojiParse.h"
#include "client/chat/FightChatChannel.h"
#include "client/screens/chat/ChatInput.h"
#include "client/screens/chat/ChatMessageList.h"
#include "client/screens/chat/ChatThumbs.h"
#include "client/screens/chat/EmojiPicker.h"
#include "client/ui/Views.h"

namespace client {

COMPONENT(FightChatPnl, chatPhrasesSelector, emojiPopupFrame, historyScroll, _history, emojiToggle, historyToggle,
          phraseToggle, thumbFrame, OnClickHideChatPhrase, OnClickHideEmojiPopup, OnClickHideChatHistoryList);

// The history keeps every line of a fight; so many rows are built before it starts, so that a busy fight's notices
// build none while it is played.
constexpr size_t HistoryRowsAhead = 32;

void FightChatPnl::Init() {
  _history.Reserve(HistoryRowsAhead);
  chatPhrasesSelector->Init();
  m_whileInited.Add(chatPhrasesSelector->OnChatPhrasesChosen, this, &FightChatPnl::OnChatPhrasesChosen);
  emojiPopupFrame->SetItems();
  m_whileInited.Add(emojiPopupFrame->OnClickEvent, this, &FightChatPnl::EmojiOnClickEvent);
  m_whileInited.Add(FightChatChannel::Instance().OnRecvMessage, this, &FightChatPnl::OnRecvChatMessage);
  emojiToggle->SetIsOn(false);
  phraseToggle->SetIsOn(false);
  thumbFrame->Init();
}

void FightChatPnl::UnInit() {
  thumbFrame->UnInit();
  emojiToggle->SetIsOn(false);
  historyToggle->SetIsOn(false);
  phraseToggle->SetIsOn(false);
  // The subscriptions go before the history is emptied, so no line can add a row to it afterwards.
  m_whileInited.Clear();
  chatPhrasesSelector->UnInit();
  _history.CleanPool();
}

void FightChatPnl::OnClickHideChatPhrase() { phraseToggle->SetIsOn(false); }

void FightChatPnl::OnClickHideEmojiPopup() { emojiToggle->SetIsOn(false); }

void FightChatPnl::OnClickHideChatHistoryList() { historyToggle->SetIsOn(false); }

void FightChatPnl::OnRecvChatMessage(const ChatLine& line) {
  AddItem(ChatSaying(std::string(line->Sender->NickName), EmojiParse::GetRealMsgText(*line)));
}

void FightChatPnl::AddItem(const std::string& text) {
  // The cut applies to the whole saying, so the name uses up part of the limit: a name of 10
  // characters and the " : " after it leave 187 of the 200 for the text, when no isolating marks
  // are added.
  _history.GetPoolObj().SetText(ChatRowText(text));
  historyScroll->SetVerticalPosition(0);  // its bottom
}

void FightChatPnl::OnChatPhrasesChosen(const std::string& phrase) {
  FightChatChannel::Instance().SendMessage(phrase, models::ChatMessageContentType::Text,
                                           Bind(this, [this](int32_t code, const std::string&) {
                                             HintUtility::ShowHintAtErrorCode(code);
                                             // The popup closes once the reply comes, whatever its
                                             // code, and not at the moment of the tap.
                                             phraseToggle->SetIsOn(false);
                                           }));
}

void FightChatPnl::EmojiOnClickEvent(EmojiItem& cell) {
  // A cell whose name has no placeholder sends nothing and leaves the popup open.
  if (!EmojiParse::GetPlaceholder(cell.EmojiName)) return;
  // What is sent is the emoji's row number as decimal text, not its name: the cell with Index 12
  // sends "12", and the Texture type marks it as an emoji. The number therefore depends on the
  // order of the emoji table.
  FightChatChannel::Instance().SendMessage(std::to_string(cell.Index), models::ChatMessageContentType::Texture,
                                           Bind(this, [this](int32_t code, const std::string&) {
                                             HintUtility::ShowHintAtErrorCode(code);
                                             emojiToggle->SetIsOn(false);
                                           }));
}

}  // namespace client
