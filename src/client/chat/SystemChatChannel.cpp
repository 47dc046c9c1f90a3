/*
 * Turns world notifications into system lines and passes them to the hub instead of putting them
 * straight into its own history. Lines that reach DoRecvMessage are checked against the kept ones,
 * stored and then announced.
 */
#include "client/chat/SystemChatChannel.h"

#include "appcore/managers/social/ChatManager.h"
#include "client/chat/ChatController.h"
#include "client/chat/EmojiParse.h"

namespace client {

IChatChannel& SystemChatChannel::Init() {
  m_history.Clear();
  SetIsFocus(false);
  m_notifications.Add(PlayerController::Instance().OnReceiveWorldNotification, this,
                      [this](WorldNotificationType type, const std::string& text, DateTime) {
                        OnReceiveWorldNotification(type, text);
                      });
  return *this;
}

void SystemChatChannel::UnInit() {
  m_notifications.Clear();
  m_history.Clear();
}

void SystemChatChannel::OnReceiveWorldNotification(WorldNotificationType type, const std::string& text) {
  // A notice with both flags becomes one line with both bits; one with neither is dropped.
  models::ChatType bits = models::ChatType::Unkown;
  if (HasFlag(type, WorldNotificationType::SystemNotification)) bits |= models::ChatType::System;
  if (HasFlag(type, WorldNotificationType::WorldNotification)) bits |= models::ChatType::World;
  if (bits == models::ChatType::Unkown) return;
  ChatController::Instance().DoRecvMsg(MakeSystemLine(bits, text));
}

void SystemChatChannel::DoRecvMessage(const ChatLine& message) {
  // Must come before Add, or the notice would be found as one already held.
  if (m_history.HoldsNotice(*message)) return;
  // Stored before the event, so a listener that reads HistoryRecords() finds the line there.
  m_history.Add(message);
  OnRecvMessage(message);
}

void SystemChatChannel::SendMessage(const std::string& text, ChatMessageContentType type, TextSent completed) {
  ChatManager::Instance().SendChatToWorld(EmojiParse::ParsePlaceholders(text), type, std::move(completed));
}

}  // namespace client
