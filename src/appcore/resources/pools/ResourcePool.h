#pragma once

#include <any>

#include "appcore/resources/Assets.h"
#include "appcore/resources/ResourceLoader.h"
#include "common/core/FunctionRef.h"

namespace appcore {

// Remembers what the `ResourceLoader` gave for each path, also when that was nothing, until its bundle is unloaded.
class ResourcePool : public Singleton<ResourcePool> {
 public:
  ResourcePool();

  // Null as well when the path was first loaded as another type.
  template <class T>
  static Shared<T> LoadResource(std::string_view path) {
    const std::any& object = Find(path, [&] { return std::any(ResourceLoader::Instance().Load<T>(path)); });
    const auto* typed = std::any_cast<Shared<T>>(&object);
    return typed ? *typed : nullptr;
  }

  // Passes the path of each resource that is thrown away.
  static Event<const std::string&>& OnUnload() { return Instance().m_onUnload; }
  // Forgets everything, without `OnUnload`: for the exit.
  static void Clear() { Instance().m_contexts.clear(); }

 private:
  struct Context {
    std::any Object;
    std::string AssetBundleName;
  };

  static const std::any& Find(std::string_view path, FunctionRef<std::any()> load);
  void AssetBundleUnload(const std::string& assetBundleName);

  std::map<std::string, Context, std::less<>> m_contexts;
  Event<const std::string&> m_onUnload;
};

}  // namespace appcore
