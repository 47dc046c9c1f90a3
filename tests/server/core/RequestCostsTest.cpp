// The shipped costs of the requests, which the gateway's budgets count, and the handlers that they are given to.

#include <gmock/gmock.h>

#include "common/records/RecordTable.h"
#include "network/service/NetMessageManager.h"
#include "server/core/Feature.h"
#include "server/core/RequestCosts.h"
#include "server/core/Store.h"
#include "support/common/Folders.h"
#include "support/models/ShippedTables.h"
#include "support/server/RunningFeatures.h"

namespace server {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Every kind that a feature serves, request or notice, has a cost of its own, which its handler is given, or the server
// would not start; and every cost names a message, as a misspelt name would leave its kind uncosted. (A kind that none
// serves is refused at its cost, or the default's.)
TEST(RequestCosts, EveryKindServedHasOneAndEveryOneNamesAMessage) {
  const support::ShippedTables tables;
  const support::TemporaryFolder folder;
  Store::Instance().Open(folder.Path() / "server.db");
  NetMessageManager::Instance().Start();
  {
    const support::RunningFeatures features;
    const RequestCosts& costs = RequestCosts::Get();
    std::vector<std::string> uncosted = Requests::Instance().Cost(costs);
    constexpr uint16_t TestsOwn = 65'000;  // from here on, the messages that tests declare and serve for themselves
    std::erase_if(uncosted,
                  [](const std::string& name) { return NetMessageManager::Instance().GetIdByName(name) >= TestsOwn; });
    EXPECT_THAT(uncosted, IsEmpty());
    std::vector<std::string> unknown;
    for (const auto& [name, cost] : costs.Costs) {
      const RecordTable* type =
          NetMessageManager::Instance().GetTypeById(NetMessageManager::Instance().GetIdByName(name));
      const std::optional<int64_t> routed = type ? Requests::Instance().CostOf(*type) : std::nullopt;
      if (!type || cost <= 0 || (routed && *routed != cost)) unknown.push_back(name);
    }
    EXPECT_THAT(unknown, IsEmpty());

    // A kind served without a cost stops the start, named.
    RequestCosts lacking = costs;
    lacking.Costs.erase("SearchFriendsReqMsg");
    try {
      Requests::Instance().RequireCosts(lacking);
      ADD_FAILURE() << "started without a cost for a kind served";
    } catch (const std::runtime_error& failure) {
      EXPECT_THAT(failure.what(), HasSubstr("SearchFriendsReqMsg"));
    }
  }
  NetMessageManager::Instance().Stop();
  Store::Instance().Close();
}

}  // namespace
}  // namespace server
