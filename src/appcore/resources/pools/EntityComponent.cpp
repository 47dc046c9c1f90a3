/*
 * Builds a table from the marked component classes, keyed by entity type, for `CustomEntity` to
 * read as it attaches them.
 */
#include "appcore/resources/pools/EntityComponent.h"

namespace appcore::EntityComponentTypes {
namespace {

std::map<std::type_index, std::vector<EntityComponentAttribute>> items;

}  // namespace

void Start() {
  // Starting twice would otherwise list each component twice.
  Stop();
  AttributeHelper::Foreach<EntityComponentAttribute>([](const EntityComponentAttribute& type, const MarkedClass&) {
    items[*type.EntityType].push_back(type);
    return true;
  });
  for (auto& [entityType, types] : items) std::ranges::stable_sort(types, {}, &EntityComponentAttribute::Order);
}

void Stop() { items.clear(); }

std::vector<EntityComponentAttribute> GetItem(const std::type_info& entityType) {
  // Matches the exact type: components marked for a base class are not found for a derived one.
  const auto found = items.find(entityType);
  return found != items.end() ? found->second : std::vector<EntityComponentAttribute>();
}

}  // namespace appcore::EntityComponentTypes
