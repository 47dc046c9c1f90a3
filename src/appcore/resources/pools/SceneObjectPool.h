#pragma once

#include <map>

#include "appcore/resources/Assets.h"
#include "common/core/Singleton.h"
#include "engine/scene/Node.h"

namespace appcore {

// Hands out nodes by the path of their template, and keeps freed ones, inactive, for the next use. A node comes back as
// it was left, with its components and their subscriptions. Unloading a bundle destroys all nodes of its templates.
class SceneObjectPool : public Singleton<SceneObjectPool> {
 public:
  SceneObjectPool();

  // An active node at the world's origin, as the parent's last child; empty, with a warning, when there is no such
  // template. Without `isResource` it is an empty node of that name.
  static Ref<Node> Allocate(const std::string& resName, NodeRef parent = {}, bool isResource = true);
  // The component of such a node; empty when there is no node.
  template <class T>
  static Ref<T> Allocate(const std::string& resName, NodeRef parent = {}) {
    const Ref<Node> node = Allocate(resName, parent);
    return node ? node->GetComponent<T>() : nullptr;
  }
  // For a template of the package. It answers at once when the template is known.
  static void AllocateAsync(const std::string& resName, NodeRef parent, std::function<void(Ref<Node>)> completed);
  static void Free(NodeRef object);
  // Builds nodes of the template ahead, until that many are free, so that their first uses build nothing: for effects
  // of a fight, before it starts. Nothing, with a warning, when there is no such template.
  static void Reserve(const std::string& resName, size_t count);

  // Destroys every node, free or out: for the exit.
  static void Clear();

 private:
  struct Context {
    Shared<TemplateAsset> Original;
    std::vector<Ref<Node>> FreeObjects;
  };
  struct Use {
    Ref<Node> Object;
    std::string Name;
  };

  Ref<Node> TakeFree(const std::string& resName, NodeRef parent);
  Ref<Node> Clone(const std::string& resName, Shared<TemplateAsset> original, NodeRef parent);
  Ref<Node> InitSceneObject(const std::string& resName, Ref<Node> object);
  void Unload(const std::string& path);

  std::map<std::string, Context> m_contexts;
  std::map<const Node*, Use> m_usedObjects;
  size_t m_nextSweep = 0;
};

template <class T>
Ref<T> GetOrAddComponent(NodeRef object) {
  const Ref<T> present = object->GetComponent<T>();
  return present ? present : object->AddComponent<T>();
}

}  // namespace appcore
