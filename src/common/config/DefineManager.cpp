#include "common/config/DefineManager.h"

#include "common/config/ConfigManager.h"
#include "common/records/Describe.h"

namespace common {

JSON_RECORD(Define, Name, DisplayName, Description, EntityType, EntityPrefab, IsVisible);

void DefineManager::Start() {
  AttributeHelper::Foreach<EntityAttribute>([this](const EntityAttribute& marker, const MarkedClass& type) {
    m_entityTypes.Add(type.Name(), {marker, type});
    return true;
  });
  AttributeHelper::Foreach<DefineAttribute>([this](const DefineAttribute& marker, const MarkedClass& type) {
    LoadFile(marker.FileName, type);
    return true;
  });
}

void DefineManager::Stop() {
  m_entityTypes.clear();
  m_defines.clear();
  m_typedDefines.clear();
}

void DefineManager::LoadFile(const std::string& file, const MarkedClass& type) {
  const auto entries = ConfigManager::Instance().Create<OrderedMap<std::string, Shared<Json>>>(file);
  for (const auto& [name, json] : *entries) {
    const Shared<Define> define = type.Make().As<Define>();
    try {
      ReadJson(*TableOf(*type.Type).RecordType, dynamic_cast<void*>(define.Get()), *json);
      define->Name = name;
      if (!m_defines.emplace(name, define).second) ThrowDuplicateKey();
    } catch (const std::exception& failure) {
      throw FormatError(Format("{0}: {1}: {2}", file, name, failure.what()));
    }
    m_typedDefines[*type.Type].push_back(define);
  }
}

Shared<Define> DefineManager::Find(const std::string& name) const {
  if (const auto found = m_defines.find(name); found != m_defines.end()) return found->second;
  if (!name.empty()) Logger::LogError("The define name is not found: {0}", name);
  return nullptr;
}

const std::vector<Shared<Define>>& DefineManager::DefinesOf(const std::type_info& type) const {
  static const std::vector<Shared<Define>> none;
  const auto found = m_typedDefines.find(type);
  return found == m_typedDefines.end() ? none : found->second;
}

const MarkedClass* DefineManager::EntityClassOf(const Define& define, const std::type_info& base) const {
  const auto* found = m_entityTypes.Find(define.EntityType);
  if (!found) throw std::invalid_argument(Format("The define {0} names no entity class.", define.Name));
  return *found->first.Base == base ? &found->second : nullptr;
}

}  // namespace common
