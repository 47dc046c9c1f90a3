/*
 * Describes a player's keepsake, a record that holds little more than the name of its define.
 */
#include "models/data/pve/ChapterElement.h"

#include "common/config/DefineManager.h"
#include "common/records/Describe.h"

namespace models {

DEFINE(ChapterElementDefine, Cover, Image, ObtainingDescription);
RECORD(ChapterElement, SyncId, UserId, DefineName);

void ChapterElement::Describe(Rules<ChapterElement>& rules) {
  rules.For(&ChapterElement::UserId).Announces({"DbHashCode"});
  // Whoever watches Define has to hear of a new name, since Define() looks it up afresh from
  // DefineName.
  rules.For(&ChapterElement::DefineName).Announces({"Define"});
}

Shared<ChapterElementDefine> ChapterElement::Define() const {
  return DefineManager::Instance().GetDefine<ChapterElementDefine>(DefineName());
}

}  // namespace models
