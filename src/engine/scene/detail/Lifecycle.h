#pragma once

#include <unordered_map>

#include "common/core/Singleton.h"
#include "engine/scene/Component.h"
#include "engine/scene/Frame.h"

namespace engine {

// Owns the nodes, and calls the hooks of their components.
//
// Qt reports a change of visibility in the middle of its walk over the items, where a hook that rearranges them would
// do harm. So a change only touches the node, and the hooks run when whoever made the change settles it.
class Lifecycle : public Singleton<Lifecycle> {
 public:
  Node* Find(const QQuickItem& item) const;
  Node& Adopt(QQuickItem& item);
  // Adds the component without calling a hook yet.
  void Attach(Node& node, const Shared<Component>& component);

  void Touch(Node& node) {
    m_touched.push_back(&node);
    Frame::Wake();
  }
  void Settle();

  void Update();
  void LateUpdate();

  void Mark(Node& node) {
    m_marked.push_back(&node);
    Frame::Wake();
  }
  void DestroyMarked();

 private:
  static std::vector<Shared<Component>> ComponentsOf(const std::vector<Ref<Node>>& nodes);
  static void Create(Component& component);
  void FollowActivity(Component& component);
  // Only for the components whose class has its own hook, which keep the loop awake.
  void RunHook(void (Component::*hook)(), bool Component::*own);
  void CollectNodes(const QQuickItem& item, std::vector<Ref<Node>>& nodes) const;
  void Destroy(Node& node);
  void Release(const QQuickItem* item);

  std::unordered_map<const QQuickItem*, Shared<Node>> m_nodes;
  std::vector<Ref<Node>> m_touched;
  std::vector<Ref<Node>> m_marked;
  std::vector<Ref<Component>> m_updated;
};

}  // namespace engine
