// The shipped costs of the requests, which the gateway's budgets count.

#include <gmock/gmock.h>

#include "common/records/RecordTable.h"
#include "network/service/NetMessageManager.h"
#include "server/core/RequestCosts.h"
#include "support/models/ShippedTables.h"

namespace server {
namespace {

// Every request of the catalogue has a cost of its own, and every cost names a message that a client may send: a new
// request left out would cost the default, and a misspelt name would cost its request that.
TEST(RequestCosts, NameEveryRequestAndOnlyMessages) {
  const support::ShippedTables tables;
  NetMessageManager::Instance().Start();
  const RequestCosts& costs = RequestCosts::Get();
  std::vector<std::string> uncosted, unknown;
  constexpr uint32_t TestsOwn = 65'000;  // from here on, the messages that tests declare for themselves
  for (uint32_t id = 0; id < TestsOwn; ++id) {
    const RecordTable* type = NetMessageManager::Instance().GetTypeById(static_cast<uint16_t>(id));
    if (type && type->Name.ends_with("ReqMsg") && !costs.Costs.Find(std::string(type->Name)))
      uncosted.emplace_back(type->Name);
  }
  for (const auto& [name, cost] : costs.Costs) {
    if (NetMessageManager::Instance().GetIdByName(name) == 0 || cost <= 0) unknown.push_back(name);
  }
  EXPECT_THAT(uncosted, testing::IsEmpty());
  EXPECT_THAT(unknown, testing::IsEmpty());
}

}  // namespace
}  // namespace server
