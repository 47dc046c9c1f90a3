#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace client {

// A grid of lines about the centre of the screen, each a copy of a `Polyline` under `m_parent`.
class DrawLine : public Component {
 public:
  void DrawLines();
  void ClearLines();

 private:
  void OnDisabled() override { ClearLines(); }
  void AddLine(Vec2 from, Vec2 to);

  Template m_line;
  Ref<Node> m_parent;
  float ColStep = 0, RowStep = 0, MaxWidth = 0, MaxHeight = 0;
  bool bDraw = false;
  std::vector<Ref<Node>> m_lines;
};

}  // namespace client
