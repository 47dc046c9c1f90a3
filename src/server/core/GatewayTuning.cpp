/*
 * Reads the gateway's limits from their JSON file through the config manager, and gathers the four
 * cost fields into one `RequestBudgets`. The nesting check builds its budgets by the same method,
 * so it judges the numbers that callers of `CostBudgets` get.
 */
#include "server/core/GatewayTuning.h"

#include <stdexcept>

#include "common/config/ConfigManager.h"
#include "common/core/Format.h"
#include "common/records/Describe.h"

namespace server {

JSON_RECORD(GatewayTuning, EnterTimeout, QuietTimeout, FrameTimeout, IdleTimeout, ConnectionsPerAddress,
            UnenteredPerAddress, NewcomerGrace, AllUnentered, FileReserve, SendQueueBytes, AllSendQueueBytes,
            CrowdedSendQueueBytes, SendBuffer, SlowestReader, WaitingBytes, UnenteredWaitingBytes, AllWaitingBytes,
            CostPerConnection, CostPerAddress, CostPerGroup, CostInAll);

const GatewayTuning& GatewayTuning::Get() {
  return *ConfigManager::Instance().Get<GatewayTuning>("Server/GatewayTuning.json");
}

RequestBudgets GatewayTuning::CostBudgets() const {
  return {
      .PerConnection = CostPerConnection, .PerAddress = CostPerAddress, .PerGroup = CostPerGroup, .InAll = CostInAll};
}

void GatewayTuning::RequireNestedCosts() const {
  try {
    CostBudgets().RequireNested({"CostPerConnection", "CostPerAddress", "CostPerGroup", "CostInAll"});
  } catch (const std::runtime_error& failure) {
    // The caught message names the fields but not where they are set, so the file's path is put
    // before it.
    throw std::runtime_error(Format("Server/GatewayTuning.json: {0}", failure.what()));
  }
}

}  // namespace server
