/*
 * Ties a mission record to a filter that hears world lines through the hub, and reports progress
 * when the player's own line comes back.
 */
#include "client/chat/SendWorldChatMsgMission.h"

#include "appcore/account/PlayerManager.h"
#include "appcore/managers/progression/MissionManager.h"
#include "client/chat/ChatController.h"
#include "client/ui/hints/HintUtility.h"
#include "models/progression/Mission.h"

namespace client {

SendWorldChatMsgMission::WorldChatFilter::WorldChatFilter(Shared<models::MissionRecord> record)
    : m_record(std::move(record)), m_myUserId(PlayerManager::MyUserId()) {}

void SendWorldChatMsgMission::WorldChatFilter::OnRecvMessage(const ChatLine& message) {
  if (m_record->State() != MissionState::Unlocked || !message->Sender || message->Sender->UserId != m_myUserId) return;
  const auto define = m_record->Define();
  if (!define) return;
  HintUtility::ShowHintAtErrorCode(MissionManager::Instance().ReportAddProgress(define->Name));
}

void SendWorldChatMsgMission::Init(Shared<models::MissionRecord> record) {
  // The earlier filter goes first, so that a second Init does not leave two of them counting the
  // same line.
  UnInit();
  m_chatFilter = std::make_unique<WorldChatFilter>(std::move(record));
  ChatController::Instance().RegisterChatTypeFilter(*m_chatFilter);
}

void SendWorldChatMsgMission::UnInit() {
  // The hub was given a reference to the filter, so it is unregistered before it is destroyed.
  if (m_chatFilter) ChatController::Instance().UnregisterChatTypeFilter(*m_chatFilter);
  m_chatFilter.reset();
}

}  // namespace client
