#pragma once

#include "common/core/Ref.h"

namespace engine {

class Component;
class Node;

// A parameter that takes a node, or any component for its node, however the caller holds it. It may be empty.
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(std::nullptr_t) {}
  NodeRef(Node* node) : m_node(node) {}
  NodeRef(Node& node) : m_node(&node) {}
  NodeRef(const Component* component);
  NodeRef(const Component& component) : NodeRef(&component) {}
  template <class T>
  NodeRef(const Ref<T>& target) : NodeRef(target.Get()) {}

  explicit operator bool() const { return m_node != nullptr; }
  Node* Get() const { return m_node; }
  Node& operator*() const { return *operator->(); }
  Node* operator->() const {
    if (!m_node) ThrowEmptyReference();
    return m_node;
  }

 private:
  Node* m_node = nullptr;
};

}  // namespace engine
