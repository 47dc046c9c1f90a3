#pragma once

#include "engine/scene/Node.h"

namespace client::SeasonEffects {

// Points that fly to where they count: a pooled effect under `parent`, from one place of the world to another, that
// goes back to its pool when it lands. Nothing flies while the parent is hidden or the player turned effects off;
// answers whether it flew.
bool Fly(const std::string& effect, NodeRef parent, Vec2 from, Vec2 to, float seconds);

}  // namespace client::SeasonEffects
