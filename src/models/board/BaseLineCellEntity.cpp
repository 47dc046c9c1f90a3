/*
 * Decides whether an entity's cell pairs with another's; its own cell must be choosable before
 * `LinkChecker` compares the two.
 */
#include "models/board/BaseLineCellEntity.h"

#include "models/board/LinkChecker.h"
#include "models/general/EC.h"

namespace models {

int32_t BaseLineCellEntity::CanConnectWith(const BaseLineCellEntity& targetEntity) const {
  if (!LineCellData->Choosable()) return EC::CellCanNotBeChosen;
  return LinkChecker::IsPair(*LineCellData, *targetEntity.LineCellData) ? EC::Success : EC::ChosenCellsNotIsPair;
}

}  // namespace models
