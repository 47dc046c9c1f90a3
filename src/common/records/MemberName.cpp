#include "common/records/MemberName.h"

#include "common/core/Format.h"
#include "common/records/RecordTable.h"

namespace common::detail {

std::string_view ObservedName(const RecordTable& table, ptrdiff_t valueOffset) {
  if (const Member* member = table.FindObserved(valueOffset)) return member->Name;
  throw InvalidOperationError(
      Format("The table of {0} lists no observed member at byte {1}.", table.Name, valueOffset));
}

std::string_view ComputedName(const RecordTable& table, const std::type_info& type, const void* method) {
  if (const Member* member = table.FindComputed(type, method)) return member->Name;
  throw InvalidOperationError(Format("The table of {0} lists no such computed member.", table.Name));
}

}  // namespace common::detail
