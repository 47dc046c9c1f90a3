#include "server/core/GatewayTuning.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"

namespace server {

JSON_RECORD(GatewayTuning, EnterTimeout, QuietTimeout, FrameTimeout, IdleTimeout, ConnectionsPerAddress,
            UnenteredPerAddress, NewcomerGrace, AllUnentered, FileReserve, SendQueueBytes, WaitingBytes,
            UnenteredWaitingBytes, AllWaitingBytes, CostPerConnection, CostPerAddress, CostPerGroup, CostInAll);

const GatewayTuning& GatewayTuning::Get() {
  return *ConfigManager::Instance().Get<GatewayTuning>("Server/GatewayTuning.json");
}

}  // namespace server
