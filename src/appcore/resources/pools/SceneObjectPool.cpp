/*
 * Keeps two tables: per name, the template and the free nodes; per node address, the name under
 * which it is out. Allocation takes a free node or builds one, then `InitSceneObject` records and
 * resets it; `Free` moves it back to the list of its recorded name. When `ResourcePool` drops a
 * path, `Unload` destroys the nodes of both tables.
 */
#include "appcore/resources/pools/SceneObjectPool.h"

#include "appcore/resources/pools/AsyncResourcePool.h"
#include "appcore/resources/pools/AutoFreeResource.h"
#include "appcore/resources/pools/ResourcePool.h"
#include "common/core/log/Logger.h"

namespace appcore {
namespace {

bool HasName(const std::string& resName) {
  if (resName.empty()) Logger::LogWarning("Allocate resource game object's name is null or empty");
  return !resName.empty();
}

}  // namespace

SceneObjectPool::SceneObjectPool() { ResourcePool::OnUnload().Add(this, &SceneObjectPool::Unload); }

Ref<Node> SceneObjectPool::Allocate(const std::string& resName, NodeRef parent, bool isResource) {
  if (!HasName(resName)) return nullptr;
  SceneObjectPool& pool = Instance();
  Ref<Node> object = pool.TakeFree(resName, parent);
  if (!object && !isResource) {
    object = Node::Create(resName, parent);
  } else if (!object) {
    object = pool.Clone(resName, ResourcePool::LoadResource<TemplateAsset>(resName), parent);
  }
  return pool.InitSceneObject(resName, object);
}

void SceneObjectPool::AllocateAsync(const std::string& resName, NodeRef parent,
                                    std::function<void(Ref<Node>)> completed) {
  if (!HasName(resName)) return completed(nullptr);
  // The parent is held as a `Ref` because it may die before the answer comes. The free list is
  // searched only then, so a node freed in the meantime is used first.
  const auto answer = [resName, parent = Ref<Node>(parent.Get()), completed](Shared<TemplateAsset> original) {
    SceneObjectPool& pool = Instance();
    const Ref<Node> free = pool.TakeFree(resName, parent);
    completed(pool.InitSceneObject(resName, free ? free : pool.Clone(resName, original, parent)));
  };
  if (const auto known = Instance().m_contexts[resName].Original) return answer(known);
  AsyncResourcePool::LoadResource<TemplateAsset>(resName, answer);
}

Ref<Node> SceneObjectPool::TakeFree(const std::string& resName, NodeRef parent) {
  auto& free = m_contexts[resName].FreeObjects;
  while (!free.empty()) {
    Ref<Node> object = free.back();
    free.pop_back();
    // Free nodes can be destroyed from elsewhere, leaving empty references: a list of A, B and a
    // dead one drops the last and gives B.
    if (!object) continue;
    object->SetParent(parent);
    return object;
  }
  return nullptr;
}

Ref<Node> SceneObjectPool::Clone(const std::string& resName, Shared<TemplateAsset> original, NodeRef parent) {
  if (!original) {
    Logger::LogWarning("Resource load is null: {0}", resName);
    return nullptr;
  }
  // Remembered so that `AllocateAsync` and `Reserve` need no further load for this name.
  m_contexts[resName].Original = original;
  return original->Instantiate(parent);
}

Ref<Node> SceneObjectPool::InitSceneObject(const std::string& resName, Ref<Node> object) {
  if (!object) return nullptr;
  // Nodes that die with their parents are never freed; their entries go whenever the table has doubled.
  if (m_usedObjects.size() >= m_nextSweep) {
    std::erase_if(m_usedObjects, [](const auto& entry) { return !entry.second.Object; });
    // The first call sets the mark to 64. If 40 of 64 entries are then alive, the next sweep waits
    // for 144, which keeps the cost per allocation small.
    m_nextSweep = 2 * m_usedObjects.size() + 64;
  }
  // Overwrites, because a new node may have the address of a dead one whose entry is still here.
  m_usedObjects[object.Get()] = {object, resName};
  object->SetActive(true);
  object->SetRotation(0);
  object->SetPosition({});
  if (const auto autoFree = object->GetComponent<AutoFreeResource>()) autoFree->Init();
  return object;
}

void SceneObjectPool::Free(NodeRef object) {
  if (!object) return Logger::LogWarning("Free resource game object is null");
  SceneObjectPool& pool = Instance();
  // Taking the entry out at once means that a second `Free` of the same node only warns, and
  // cannot put it on the free list twice.
  const auto use = pool.m_usedObjects.extract(object.Get());
  if (!use || !use.mapped().Object) return Logger::LogWarning("Free resource game object is not allocated");

  // Ends the wait when someone else frees the node early; otherwise the timer would run on into
  // its next use.
  if (const auto autoFree = object->GetComponent<AutoFreeResource>()) autoFree->Destroy();
  object->SetActive(false);
  object->KeepAcrossScenes();
  pool.m_contexts[use.mapped().Name].FreeObjects.push_back(object.Get());
}

void SceneObjectPool::Reserve(const std::string& resName, size_t count) {
  if (!HasName(resName)) return;
  SceneObjectPool& pool = Instance();
  // Dead references must not count: with three entries, one of them dead, and a count of 5, three
  // nodes are built.
  std::erase(pool.m_contexts[resName].FreeObjects, Ref<Node>());
  while (pool.m_contexts[resName].FreeObjects.size() < count) {
    auto& context = pool.m_contexts[resName];
    const Ref<Node> object = pool.Clone(
        resName, context.Original ? context.Original : ResourcePool::LoadResource<TemplateAsset>(resName), {});
    if (!object) return;
    object->SetActive(false);
    object->KeepAcrossScenes();
    // These nodes skip the table of used ones, since nobody holds them yet; `InitSceneObject`
    // enters them when they are handed out.
    pool.m_contexts[resName].FreeObjects.push_back(object);
  }
}

void SceneObjectPool::Unload(const std::string& path) {
  std::vector<Ref<Node>> objects;
  if (auto context = m_contexts.extract(path)) objects = std::move(context.mapped().FreeObjects);
  // Nodes still out are taken too, and their entries go with them, so a later `Free` of one finds
  // no record.
  std::erase_if(m_usedObjects, [&](const auto& entry) {
    if (entry.second.Name == path) objects.push_back(entry.second.Object);
    return entry.second.Name == path;
  });
  // Only now, because the hooks of a dying node may call the pool.
  for (const Ref<Node>& object : objects)
    if (object) object->Destroy();
}

void SceneObjectPool::Clear() {
  // The loop starts from the first entry each time, as hooks may change the map. The key is copied
  // because `Unload` removes the entry that owns it and goes on using the path.
  SceneObjectPool& pool = Instance();
  while (!pool.m_contexts.empty()) pool.Unload(std::string(pool.m_contexts.begin()->first));
}

}  // namespace appcore
