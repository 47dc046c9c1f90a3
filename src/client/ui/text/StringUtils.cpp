#include "client/ui/text/StringUtils.h"

#include "common/core/Format.h"
#include "engine/widgets/Markup.h"

namespace client {

std::string StringUtils::GetColorString(std::string_view text, Color color) {
  return Format("<color={0}>{1}</color>", color, EscapeMarkup(text));
}

std::string StringUtils::GetFullPathParent(NodeRef node) {
  std::string path;
  for (; node; node = node->Parent()) path += node->Name() + '/';
  return path;
}

}  // namespace client
