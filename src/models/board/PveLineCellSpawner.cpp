/*
 * Picks the kind and face of new cells by drawing without replacement from a bag, which is
 * refilled from the configured mix once it is empty. The manager loads the configurations by name
 * in `Start`, and each spawner it creates keeps a bag of its own.
 */
#include "models/board/PveLineCellSpawner.h"

#include "common/random/SafeRandom.h"
#include "common/records/Describe.h"
#include "models/board/BaseLineCellEntity.h"
#include "models/data/NamedTable.h"

namespace models {

JSON_RECORD(PveLineCellSpawnerConfig::SpawnerItem, CellDefineName, CardDefineName, Proportion);
JSON_RECORD(PveLineCellSpawnerConfig, Name, Cells, LineCards);

void PveLineCellSpawner::Refill() {
  for (const auto& item : m_config->Cells) {
    // Proportions of 3 and 1 make a bag of four. An item with 0 adds nothing.
    for (int32_t copy = 0; copy < item.Proportion; ++copy) m_bag.push_back({item.CellDefineName, item.CardDefineName});
  }
}

PveLineCellSpawner::TargetLineCell PveLineCellSpawner::Draw() {
  if (m_bag.empty()) Refill();
  TargetLineCell target = SafeRandom::Instance().RangeAndRemove(m_bag);
  // The face is chosen at the draw and not when the bag is filled. Other kinds keep their empty
  // face.
  if (target.CardDefineName.empty() && target.CellDefineName == OrdinaryCellDefineName) {
    target.CardDefineName = SafeRandom::Instance().Range(m_config->LineCards);
  }
  return target;
}

void PveLineCellSpawner::SpawnCellEntity(LineGrid& lineGrid, LineCell& cell, ILineCellEntityFactory& factory) {
  const TargetLineCell target = Draw();
  cell.CardDefineName.Set(target.CardDefineName);
  cell.DefineName.Set(target.CellDefineName);
  // The factory receives only the cell and the grid, so both names are set before this call.
  factory.Create(cell, lineGrid)->StartRun();
}

void PveLineCellSpawnerManager::Start() {
  m_configs = LoadNamedTable<PveLineCellSpawnerConfig>("PveLineCellSpawners.json");
}

Shared<PveLineCellSpawner> PveLineCellSpawnerManager::CreateCellSpawner(const std::string& name) const {
  const auto* config = m_configs.Find(name);
  return config ? New<PveLineCellSpawner>(*config) : nullptr;
}

}  // namespace models
