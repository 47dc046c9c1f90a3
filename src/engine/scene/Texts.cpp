/*
 * Holds one resolver for the whole program and passes keys through it.
 */
#include "engine/scene/Texts.h"

#include "engine/scene/detail/Stage.h"

namespace engine {
namespace {

Texts::Resolver& CurrentResolver() {
  static Texts::Resolver resolver;
  return resolver;
}

}  // namespace

void Texts::SetResolver(Resolver resolver) {
  CurrentResolver() = std::move(resolver);
  // Before there is a stage, the resolver is only stored.
  if (Stage::Exists()) Stage::Current().ReloadTexts();
}

std::optional<std::string> Texts::Resolve(std::string_view key) {
  return CurrentResolver() ? CurrentResolver()(key) : std::string(key);
}

}  // namespace engine
