#pragma once

#include "common/core/Singleton.h"
#include "common/records/Record.h"

namespace models {

class ILineCellEntityFactory;
class LineCell;
class LineGrid;

struct PveLineCellSpawnerConfig {
  struct SpawnerItem {
    std::string CellDefineName;
    std::string CardDefineName;  // when empty, an ordinary piece gets one of `LineCards`
    int32_t Proportion{};        // its copies in one bag
  };

  std::string Name;
  List<SpawnerItem> Cells;
  List<std::string> LineCards;
};

// Chooses what new cells are. It draws from a bag, so that each bagful has exactly the configured mix.
class PveLineCellSpawner {
 public:
  struct TargetLineCell {
    std::string CellDefineName;
    std::string CardDefineName;
  };

  explicit PveLineCellSpawner(Shared<PveLineCellSpawnerConfig> config) : m_config(std::move(config)) {}

  // Throws when the configuration offers no kind, or no face for an ordinary piece.
  TargetLineCell Draw();
  // Gives the cell the next kind and face, then creates and starts its entity.
  void SpawnCellEntity(LineGrid& lineGrid, LineCell& cell, ILineCellEntityFactory& factory);

 private:
  void Refill();

  Shared<PveLineCellSpawnerConfig> m_config;
  std::vector<TargetLineCell> m_bag;
};

class PveLineCellSpawnerManager : public Singleton<PveLineCellSpawnerManager> {
 public:
  void Start();
  void Stop() { m_configs.clear(); }

  // Empty for an unknown name.
  Shared<PveLineCellSpawner> CreateCellSpawner(const std::string& name) const;

 private:
  OrderedMap<std::string, Shared<PveLineCellSpawnerConfig>> m_configs;
};

}  // namespace models
