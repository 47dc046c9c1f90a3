/*
 * Fills the window for writing to one player, shows how many messages may still be sent, and hands
 * the text to the message board. `Refresh` stores the receiver that `OnClickSend` uses, so it has
 * to run after `DoResetOpening`, which sets the id back to 0 and empties the texts.
 */
#include "client/screens/messageboard/UIOfflineMessageSendView.h"
#include "appcore/account/PlayerManager.h"
#include "appcore/managers/social/MessageBoard.h"
#include "client/screens/messageboard/MessageBoardTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/player/HeadIcon.h"
#include "client/widgets/player/PlayerBadges.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"

namespace client {

void UIOfflineMessageSendView::Refresh(const PlayerInfo& receiver) {
  m_UserId = receiver.UserId;
  // The settings and the signed-in player must both be there, as they are dereferenced directly.
  const Misc& misc = *Misc::Get();
  const Player& me = *PlayerManager::MyPlayer();
  const auto limit = me.MessageBoardLimits.Find(receiver.UserId);
  m_labTotal->SetText(
      Language::BoardLeftInAll(misc.MaxMessageBoardTotalSentTimes - me.GetMessageBoardTotalSentTimes()));
  // No entry for this receiver means nothing sent to them yet: a cap of 5 shows 5 then, and 3
  // after two messages.
  m_labCount->SetText(
      Language::BoardLeftToThem(misc.MaxMessageBoardEveryoneSentTimes - (limit ? limit->SentTimes() : 0)));
  m_HeadIcon->Refresh(receiver.UserId, receiver.HeadIcon, receiver.HeadFrame);
  m_togSex->SetSex(receiver.Sex);
  m_labName->SetText(receiver.NickName);
}

void UIOfflineMessageSendView::DoResetOpening() {
  UIBaseView::DoResetOpening();
  m_UserId = 0;
  m_edtText->SetText("");
  for (const auto& label : {m_labName, m_labCount, m_labTotal}) label->SetText("");
}

// Unlike the board's own field, this one sends an empty text too: the server refuses it, and says why.
void UIOfflineMessageSendView::OnClickSend() {
  MessageBoard& board = MessageBoard::Instance();
  board.Send(m_UserId, m_edtText->Text(), [this, &board](int32_t code, const std::string& sent) {
    if (code == EC::Success) m_edtText->SetText(sent);
    Request(board.OnSend, code, [this] { Close(); });
  });
}

COMPONENT(UIOfflineMessageSendView, m_HeadIcon, m_togSex, m_labName, m_labCount, m_labTotal, m_edtText, OnClickSend);

}  // namespace client
