#pragma once

#include <map>
#include <typeindex>

#include "common/config/AttributeHelper.h"

namespace common {

// Gives a command class its id: MARK(MoveCommand, CommandAttribute{7});
struct CommandAttribute {
  uint16_t Id = 0;
};

// Maps command classes to their ids and back. The id look-ups give 0 for a class that is not registered.
class CommandManager : public Singleton<CommandManager> {
 public:
  // Of two classes with one id the first keeps it, and the second is warned about.
  void Start();
  void Stop();

  // Null for an id that is not registered.
  const MarkedClass* GetTypeById(uint16_t id) const;
  uint16_t GetIdByType(const std::type_info& type) const;
  uint16_t GetIdByName(const std::string& name) const;

 private:
  std::map<uint16_t, MarkedClass> m_idTypes;
  std::map<std::type_index, uint16_t> m_typeIds;
  std::map<std::string, uint16_t> m_nameIds;
};

}  // namespace common
