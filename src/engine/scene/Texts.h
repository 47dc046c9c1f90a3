#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/core/Namespaces.h"

namespace engine {

// Where a layout's `textKey` gets its text. Until there is a resolver, a key shows as itself.
class Texts {
 public:
  // Gives nothing for a key that it does not know, which is then logged with the layout's file.
  using Resolver = std::function<std::optional<std::string>(std::string_view key)>;

  // Also makes every label look its key up again, so set it anew when the language changes.
  static void SetResolver(Resolver resolver);
  static std::optional<std::string> Resolve(std::string_view key);
};

}  // namespace engine
