/*
 * Queues hints and shows them one at a time: DoHandle stores each hint, and RefreshMsg shows the
 * first and calls itself by timer until none is left.
 */
#include "client/fight/fight/messages/FightSystemMsgBoard.h"

#include "engine/Ui.h"

namespace client {

COMPONENT(FightSystemMsgBoard, _text, _showDuration, _timeout);

void FightSystemMsgBoard::Init() {
  UnInit();
  m_whileBound.Add(FightSystemMsgHandlersManager::Instance().OnFightMsg, this, &FightSystemMsgBoard::DoHandle);
}

void FightSystemMsgBoard::UnInit() {
  m_whileBound.Clear();
  m_timer.Stop();
  m_waiting.clear();
  SetActive(false);
}

void FightSystemMsgBoard::DoHandle(const FightSystemMsg& message) {
  if (message.MsgType != FightSystemMsgType::Hint) return;
  // Sorted by content type; hints of the same type keep their order of arrival.
  m_waiting.emplace(message.ContentType, MsgItem{message.Content, DateTime::UtcNow()});
  // A running timer means that a hint is on show, and its end will fetch this one.
  if (!m_timer.Active()) RefreshMsg();
}

void FightSystemMsgBoard::RefreshMsg() {
  // Stale hints go first, so that an old one of high rank cannot push out a fresh one.
  std::erase_if(m_waiting,
                [this](const auto& entry) { return entry.second.RecvTime.AddSeconds(_timeout) < DateTime::UtcNow(); });
  SetActive(false);
  if (m_waiting.empty()) return;
  _text->SetText(m_waiting.extract(m_waiting.begin()).mapped().MsgContent);
  SetActive(true);
  m_timer.After(_showDuration, this, &FightSystemMsgBoard::RefreshMsg);
}

}  // namespace client
