/*
 * Small text builders for coloured markup, random nicknames and node paths.
 */
#include "client/ui/text/StringUtils.h"

#include "common/core/Format.h"
#include "common/core/Strings.h"
#include "common/random/SafeRandom.h"
#include "engine/scene/Markup.h"

namespace client {

std::string StringUtils::GetColorString(std::string_view text, Color color) {
  // Escaping keeps a text such as "<b>" from being read as markup.
  return Format("<color={0}>{1}</color>", color, EscapeMarkup(text));
}

std::string StringUtils::RandomNickname(std::string_view firstNames, std::string_view lastNames) {
  Random& random = SafeRandom::Instance();
  const auto pick = [&](std::string_view names) {
    // Trimming first keeps a final line break from adding an empty name; removing "\r" does the
    // same for stray characters after each name.
    return random.Range(Split(ReplaceAll(Trim(names), "\r", ""), '\n'));
  };
  return Format("{0}{1}{2}", pick(firstNames), pick(lastNames), random.Next(100, 900));
}

std::string StringUtils::GetFullPathParent(NodeRef node) {
  std::string path;
  // A null node gives an empty path.
  for (; node; node = node->Parent()) path += node->Name() + '/';
  return path;
}

}  // namespace client
