#pragma once

#include <typeindex>

#include "appcore/resources/pools/SceneObjectPool.h"
#include "common/config/AttributeHelper.h"
#include "engine/scene/Component.h"

// Puts this component on every `CustomEntity` of its type, lower orders first. Goes in the class's .cpp file. The class
// may decline an entity with a `static bool CheckValid(const TEntity&)`.
#define ENTITY_COMPONENT(Class, order) MARK(Class, ::appcore::EntityComponentAttribute::For<Class>(order))

namespace appcore {

template <class TEntity>
class EntityComponent : public Component {
 public:
  using EntityType = TEntity;

  Ref<TEntity> Entity;

  virtual void Init(TEntity& entity) { Entity = &entity; }
  virtual void Destroy() { Entity = nullptr; }
};

struct EntityComponentAttribute {
  const std::type_info* EntityType;
  int32_t Order;
  // The initialised component on the holder; empty when its class declines the entity.
  Ref<Component> (*Attach)(Node& holder, Object& entity);

  template <class T>
  static EntityComponentAttribute For(int32_t order) {
    return {&typeid(typename T::EntityType), order, [](Node& holder, Object& object) -> Ref<Component> {
              auto& entity = static_cast<typename T::EntityType&>(object);
              if constexpr (requires { T::CheckValid(entity); }) {
                if (!T::CheckValid(entity)) return nullptr;
              }
              const Ref<T> component = GetOrAddComponent<T>(holder);
              component->Init(entity);
              return component;
            }};
  }
};

// Which components belong to which type of entity.
namespace EntityComponentTypes {

void Start();
void Stop();
// In order; empty before `Start` and after `Stop`.
std::vector<EntityComponentAttribute> GetItem(const std::type_info& entityType);

}  // namespace EntityComponentTypes
}  // namespace appcore
