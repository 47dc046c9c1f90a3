#pragma once

#include "appcore/resources/pools/EntityComponent.h"
#include "appcore/resources/pools/SceneObjectPool.h"
#include "common/config/Entity.h"

namespace appcore {

// An entity with a body in the scene: its define's template under a holder, which carries the entity's components.
// A define without a template gives an entity without any of them.
template <class TEntity, class TDefine>
class CustomEntity : public Entity<TEntity, TDefine> {
  using Base = Entity<TEntity, TDefine>;

 public:
  Ref<Node> Holder() const { return m_holder; }
  Ref<Node> Body() const { return m_body; }

  void DoInit(Shared<TDefine> define, int64_t id, NodeRef parent = {}) {
    Base::DoInit(define, id);
    if (define->EntityPrefab.empty()) return;
    m_holder = SceneObjectPool::Allocate(define->Name, parent, false);
    m_body = SceneObjectPool::Allocate(define->EntityPrefab, m_holder);
  }

  void DoAfterInit() override {
    if (!m_holder) return;
    for (const EntityComponentAttribute& type : EntityComponentTypes::GetItem(typeid(TEntity))) {
      if (const Ref<Component> component = type.Attach(*m_holder, *this))
        m_components.push_back(component.As<EntityComponent<TEntity>>());
    }
  }

  void DoBeforeDestroy() override {
    Base::DoBeforeDestroy();
    for (const auto& component : std::exchange(m_components, {}))
      if (component) component->Destroy();
  }

  void DoDestroy() override {
    for (const Ref<Node>& node : {std::exchange(m_body, {}), std::exchange(m_holder, {})})
      if (node) SceneObjectPool::Free(node);
  }

 private:
  Ref<Node> m_holder, m_body;
  std::vector<Ref<EntityComponent<TEntity>>> m_components;
};

}  // namespace appcore
