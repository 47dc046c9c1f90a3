/*
 * Checks a name that comes from data against the list of all views before it makes a ViewName of
 * it.
 */
#include "client/ui/views/ViewName.h"

#include <algorithm>
#include <vector>

#include "common/core/log/Logger.h"
#include "views/All.h"

namespace client {

std::optional<ViewName> ViewName::Find(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // Built once, at the first lookup that is not empty, and sorted because binary_search needs it.
  static const std::vector<std::string_view> known = [] {
    std::vector<std::string_view> names(std::begin(views::All), std::end(views::All));
    std::ranges::sort(names);
    return names;
  }();
  if (!std::ranges::binary_search(known, text)) {
    Logger::LogError("No view is named {0}", std::string(text));
    return std::nullopt;
  }
  return ViewName(std::string(text));
}

}  // namespace client
