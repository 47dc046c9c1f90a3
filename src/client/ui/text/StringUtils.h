#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Node.h"

namespace client::StringUtils {

// Markup for a text in a colour. The text itself is shown literally.
std::string GetColorString(std::string_view text, Color color);
// "Icon/Item/Panel/": the node's name, then those of its ancestors.
std::string GetFullPathParent(NodeRef node);

// A first name, a last name and three digits. Each list has one name on a line.
std::string RandomNickname(std::string_view firstNames, std::string_view lastNames);

}  // namespace client::StringUtils
