#pragma once

#include "common/config/AttributeHelper.h"
#include "common/pools/ObjectPool.h"

// Lets defines name this class as their `EntityType`. Goes in the class's .cpp file.
#define ENTITY(Class) MARK(Class, ::common::EntityAttribute{&typeid(Class::EntityBase)})

namespace common {

struct EntityAttribute {
  const std::type_info* Base;
};

// A pooled, live object made from a define. TEntity is the deriving class; when it needs more to start, it declares
// a `DoInit` of its own that takes the define, the id and the further arguments.
template <class TEntity, class TDefine>
class Entity : public Object, public Poolable {
 public:
  using EntityBase = TEntity;
  using DefineType = TDefine;

  Event<TEntity&> OnDestroy;

  int64_t Id() const { return m_id; }
  const Shared<TDefine>& Define() const { return m_define; }

  void DoInit(Shared<TDefine> define, int64_t id) {
    m_define = std::move(define);
    m_id = id;
  }
  void DoBeforeDestroy() override { std::exchange(OnDestroy, {})(static_cast<TEntity&>(*this)); }
  void Destroy() { ObjectPool::Instance().Return(this); }

 private:
  int64_t m_id = 0;
  Shared<TDefine> m_define;
};

}  // namespace common
