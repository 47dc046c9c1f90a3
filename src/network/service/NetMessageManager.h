#pragma once

#include <unordered_map>

#include "common/core/Singleton.h"
#include "common/records/Record.h"

namespace network {

// The catalogue of messages: every record whose table gives an id. A message's table stands for its type.
// Any thread may look one up, also while the catalogue stops.
class NetMessageManager : public Singleton<NetMessageManager> {
 public:
  // A second message with the same id is logged and left out.
  void Start();
  void Stop() { m_started = false; }

  const RecordTable* GetTypeById(uint16_t id) const;
  std::string_view GetNameById(uint16_t id) const;
  // Both give 0 for a message that the catalogue does not hold.
  uint16_t GetIdByType(const RecordTable& type) const;
  uint16_t GetIdByName(std::string_view name) const;

 private:
  // Filled by the first `Start`, and never changed again.
  std::unordered_map<uint16_t, const RecordTable*> m_idTypes;
  std::unordered_map<std::string_view, uint16_t> m_nameIds;
  std::atomic<bool> m_started = false;
};

}  // namespace network
