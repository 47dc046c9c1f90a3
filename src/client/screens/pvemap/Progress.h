#pragma once

#include "engine/scene/Component.h"
#include "models/data/pve/PVELevel.h"

// How far the signed-in player has come, and what the adventure's screens share.
namespace client::Adventure {

PVELevel& FurthestLevel();
inline bool IsOpen(const PVELevel& level) { return level.AbsoluteIndex <= FurthestLevel().AbsoluteIndex; }
inline bool IsOpen(const PVEChapter& chapter) { return chapter.Index <= FurthestLevel().Chapter->Index; }
// None for a level that has not been passed.
std::optional<int32_t> StarsOf(const PVELevel& level);

// Toasts that the level or chapter is locked, unless it is open.
bool CheckOpen(bool isOpen);
void ShowPreview(PVELevel& level);

}  // namespace client::Adventure
