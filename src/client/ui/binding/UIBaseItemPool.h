#pragma once

#include "engine/scene/Node.h"

namespace client {

// Copies of one layout in a container. Those that are not shown stay there, inactive, for the next use.
class UIBaseItemPool {
 public:
  UIBaseItemPool() = default;
  UIBaseItemPool(Template item, NodeRef container) : m_template(std::move(item)), m_container(container.Get()) {}

  // Active, and the container's last child. The one returned last comes out first.
  Node& GetPoolObj();
  // An item that is not shown is ignored, so that none can get two owners.
  void ReturnPoolObj(NodeRef item);
  void CleanPool();
  // Builds items ahead, inactive, until that many are shown or free, so that taking them builds nothing.
  void Reserve(size_t count);

  // In the order in which they were taken.
  const std::vector<Ref<Node>>& DisplayItems() const { return m_shown; }
  Node& Container() const { return *m_container; }

 private:
  Template m_template;
  Ref<Node> m_container;
  std::vector<Ref<Node>> m_shown;
  std::vector<Ref<Node>> m_free;
};

}  // namespace client
