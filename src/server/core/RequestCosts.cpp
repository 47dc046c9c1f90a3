/*
 * Gives a request's estimated cost by its message's name, from a table of the config manager.
 */
#include "server/core/RequestCosts.h"

#include <algorithm>

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"
#include "common/records/RecordTable.h"

namespace server {

JSON_RECORD(RequestCosts, Default, Costs);

const RequestCosts& RequestCosts::Get() {
  return *ConfigManager::Instance().Get<RequestCosts>("Server/RequestCosts.json");
}

int64_t RequestCosts::Of(const RecordTable& type) const {
  const int32_t* cost = Costs.Find(std::string(type.Name));
  // At least 1, so that a 0 in the table still charges something.
  return std::max<int64_t>(cost ? *cost : Default, 1);
}

}  // namespace server
