#pragma once

#include <map>

#include "engine/scene/Binding.h"

namespace engine::binding {

using Members = std::multimap<std::string, Member, std::less<>>;

// Throws for a name that no `COMPONENT` has given.
Shared<Component> CreateComponent(std::string_view className);
// What the component's class and its bases have listed.
const Members& MembersOf(const Component& component);

}  // namespace engine::binding
