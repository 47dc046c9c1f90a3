#include "network/service/NetMessageManager.h"

#include "common/core/log/Logger.h"
#include "common/records/RecordTable.h"

namespace network {

void NetMessageManager::Start() {
  if (m_idTypes.empty()) {
    for (const RecordTable* table : AllTables()) {
      if (!table->MessageId) continue;
      if (m_idTypes.emplace(*table->MessageId, table).second) {
        m_nameIds.emplace(table->Name, *table->MessageId);
      } else {
        Logger::LogWarning("Net message {0} - {1} is repeat", table->Name, *table->MessageId);
      }
    }
  }
  m_started = true;
}

const RecordTable* NetMessageManager::GetTypeById(uint16_t id) const {
  if (!m_started) return nullptr;
  const auto found = m_idTypes.find(id);
  return found == m_idTypes.end() ? nullptr : found->second;
}

std::string_view NetMessageManager::GetNameById(uint16_t id) const {
  const RecordTable* type = GetTypeById(id);
  return type ? type->Name : std::string_view();
}

uint16_t NetMessageManager::GetIdByType(const RecordTable& type) const {
  return type.MessageId && GetTypeById(*type.MessageId) == &type ? *type.MessageId : 0;
}

uint16_t NetMessageManager::GetIdByName(std::string_view name) const {
  if (!m_started) return 0;
  const auto found = m_nameIds.find(name);
  return found == m_nameIds.end() ? 0 : found->second;
}

}  // namespace network
