#include "common/config/CommandManager.h"

#include "common/config/Command.h"
#include "common/records/Describe.h"

namespace common {

RECORD(Command, Id, Bytes);

void CommandManager::Start() {
  AttributeHelper::Foreach<CommandAttribute>([this](const CommandAttribute& marker, const MarkedClass& command) {
    if (!m_idTypes.emplace(marker.Id, command).second) {
      Logger::LogWarning("Command {0} - {1} is repeat", command.Name(), marker.Id);
      return true;
    }
    m_typeIds.emplace(*command.Type, marker.Id);
    if (!m_nameIds.emplace(command.Name(), marker.Id).second) ThrowDuplicateKey();
    return true;
  });
}

void CommandManager::Stop() {
  m_idTypes.clear();
  m_typeIds.clear();
  m_nameIds.clear();
}

const MarkedClass* CommandManager::GetTypeById(uint16_t id) const {
  return m_idTypes.contains(id) ? &m_idTypes.at(id) : nullptr;
}

uint16_t CommandManager::GetIdByType(const std::type_info& type) const {
  return m_typeIds.contains(type) ? m_typeIds.at(type) : 0;
}

uint16_t CommandManager::GetIdByName(const std::string& name) const {
  return m_nameIds.contains(name) ? m_nameIds.at(name) : 0;
}

}  // namespace common
