#pragma once

#include "common/config/Entity.h"
#include "models/board/LineCell.h"
#include "models/data/boards/LineCellDefine.h"

namespace models {

class LineGrid;

// The behaviour that may stand behind a cell.
class BaseLineCellEntity : public Entity<BaseLineCellEntity, LineCellDefine> {
 public:
  Ref<LineCell> LineCellData;

  virtual void StartRun() = 0;
  // Returns an `EC` code.
  virtual int32_t CanConnectWith(const BaseLineCellEntity& targetEntity) const;
};

class ILineCellEntityFactory {
 public:
  virtual ~ILineCellEntityFactory() = default;
  virtual Shared<BaseLineCellEntity> Create(LineCell& entityData, LineGrid& lineGrid) = 0;
};

}  // namespace models
