/*
 * Registers the JSON shape of the card packs and looks their prices and odds up by pack type.
 */
#include "models/economy/props/PropsPackageDrawing.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"

namespace models {

JSON_RECORD(FragmentProbability, Type, Percent);
JSON_RECORD(PropsPackageDrawing, UseProps, CurrencyType, Price, Count, Probabilities, AlwaysIndex, AlwaysCount,
            MaxTimes, FirstDrop, Help);

const Dictionary<PropsPackageType, Shared<PropsPackageDrawing>>& PropsPackageDrawing::Table() {
  // Hands out a reference to the configured dictionary, not a copy of it.
  return *ConfigManager::Instance().Get<Dictionary<PropsPackageType, Shared<PropsPackageDrawing>>>(
      "PropsPackageDrawings.json");
}

}  // namespace models
