#include "common/records/Record.h"

#include "common/records/RecordTable.h"

namespace common {
namespace {

// Records are made in runs of one class, such as the cells of a board, so the last answer is worth keeping.
const RecordTable* FindTableQuickly(const std::type_info& type) {
  thread_local const std::type_info* lastType = nullptr;
  thread_local const RecordTable* lastTable = nullptr;
  if (std::exchange(lastType, &type) != &type) lastTable = FindTable(type);
  return lastTable;
}

}  // namespace

const MemberRules* ObservedBase::FindRules() const {
  // The record's class changes while it is being constructed.
  if (const std::type_info* type = &typeid(*m_owner); type != m_owner->m_tableType) {
    m_owner->m_tableType = type;
    m_owner->m_table = FindTableQuickly(*type);
  }
  if (!m_owner->m_table) return nullptr;
  const ptrdiff_t offset = reinterpret_cast<const char*>(this) - reinterpret_cast<const char*>(m_owner);
  for (const MemberRules& rules : m_owner->m_table->Rules) {
    if (rules.Offset == offset) return &rules;
  }
  return nullptr;
}

bool ObservedBase::Clamp(const MemberRules* rules, void* value) {
  if (!rules || !rules->Clamp) return false;
  rules->Clamp(value);
  return true;
}

void ObservedBase::Announce(const MemberRules* rules, const void* old, const void* now) const {
  ObservableRecord& record = *m_owner;
  const bool heard = record.PropertyChanged.HasHandlers();
  if (!rules) {
    if (heard) record.PropertyChanged(record, m_name);
    return;
  }

  const auto pin = record.weak_from_this().lock();  // a handler may drop the last owner between two steps
  if (rules->Before) rules->Before(record);
  if (heard) {
    for (const std::string_view dependant : rules->Dependants) record.PropertyChanged(record, dependant);
    if (!rules->Silent) record.PropertyChanged(record, m_name);
  }
  for (const auto& step : rules->After) step(record, old, now);
}

}  // namespace common
