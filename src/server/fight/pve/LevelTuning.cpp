/*
 * Lists the fields of the tuning record by name and fetches it from Server/LevelTuning.json
 * through the config manager.
 */
#include "server/fight/pve/LevelTuning.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"

namespace server {

JSON_RECORD(LevelTuning, IntroTimeout, HintDelay, ReviveOffer, RevivePause, ComboBonus, BombScore);

const LevelTuning& LevelTuning::Get() { return *ConfigManager::Instance().Get<LevelTuning>("Server/LevelTuning.json"); }

}  // namespace server
