#pragma once

#include "common/config/Define.h"
#include "common/config/Entity.h"

namespace common {

// Loads the file of every define class, and finds defines by name.
class DefineManager : public Singleton<DefineManager> {
 public:
  // A file that is missing or broken is logged, and leaves only its own defines out.
  void Start();
  void Stop();

  // Empty for an empty name or a define of another class; an unknown name is also logged.
  template <class T = Define>
  Shared<T> GetDefine(const std::string& name) const {
    return Find(name).template As<T>();
  }
  bool IsDefine(const std::string& name) const { return m_defines.contains(name); }

  // In file order.
  template <class T>
  std::vector<Shared<T>> GetDefines() const {
    std::vector<Shared<T>> defines;
    for (const Shared<Define>& define : DefinesOf(typeid(T))) defines.push_back(define.template As<T>());
    return defines;
  }

  // Stops, and returns false, when `visit` returns false.
  template <class T>
  bool ForeachDefines(FunctionRef<bool(const Shared<T>&)> visit) const {
    const auto defines = GetDefines<T>();
    return std::all_of(defines.begin(), defines.end(), visit);
  }

  // Rents the class that the define names, and passes the define and `args` to its `DoInit`. Empty for an unknown
  // define or an entity of another kind; throws when the define names no entity class.
  template <class TEntity, class... Args>
  Shared<TEntity> CreateEntity(const std::string& defineName, Args&&... args) const {
    const Shared<Define> define = Find(defineName);
    const MarkedClass* type = define ? EntityClassOf(*define, typeid(TEntity)) : nullptr;
    if (!type) return nullptr;
    return ObjectPool::Instance().RentAs<TEntity>(
        *type->Type, type->Make, define.template As<typename TEntity::DefineType>(), std::forward<Args>(args)...);
  }

 private:
  void LoadFile(const std::string& file, const MarkedClass& type);
  Shared<Define> Find(const std::string& name) const;
  const std::vector<Shared<Define>>& DefinesOf(const std::type_info& type) const;
  const MarkedClass* EntityClassOf(const Define& define, const std::type_info& base) const;

  OrderedMap<std::string, std::pair<EntityAttribute, MarkedClass>> m_entityTypes;
  std::unordered_map<std::string, Shared<Define>> m_defines;
  std::unordered_map<std::type_index, std::vector<Shared<Define>>> m_typedDefines;
};

}  // namespace common
