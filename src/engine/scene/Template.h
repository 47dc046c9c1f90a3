#pragma once

#include <string>

#include "engine/scene/NodeRef.h"

namespace engine {

// A layout from which nodes are made: a resource such as "Views/Items/LineCell", or a `Component { }` inside another
// layout. As a field it is set to the path, or named like the component's id.
class Template {
 public:
  struct Inline;

  Template() = default;
  explicit Template(std::string path) : m_path(std::move(path)) {}
  explicit Template(Shared<Inline> source) : m_inline(std::move(source)) {}

  explicit operator bool() const { return m_inline || !m_path.empty(); }
  // Empty for a layout inside another.
  const std::string& Path() const { return m_path; }

  // Builds the nodes as the last child of the parent, or of the scene's root. Every fault of the layout is logged with
  // its file; the result is empty only when nothing could be built.
  Ref<Node> Instantiate(NodeRef parent = {}) const;

 private:
  std::string m_path;
  Shared<Inline> m_inline;
};

Ref<Node> Instantiate(std::string_view path, NodeRef parent = {});

}  // namespace engine
