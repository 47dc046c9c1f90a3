/*
 * Draws a grid from copies of a template line, and clears it by destroying them.
 */
#include "client/ui/effects/DrawLine.h"

#include "engine/Ui.h"
#include "engine/widgets/Polyline.h"

namespace client {

COMPONENT(DrawLine, m_line, m_parent, ColStep, RowStep, MaxWidth, MaxHeight, bDraw, DrawLines, ClearLines);

void DrawLine::DrawLines() {
  if (!bDraw) return ClearLines();
  // Lines that still stand block a second grid, so new sizes show only after `ClearLines`.
  if (!m_lines.empty() || ColStep <= 0 || RowStep <= 0) return;
  const float right = MaxWidth / 2, top = MaxHeight / 2;
  // Counted steps, so that rounding cannot drop the last line.
  for (int column = 0; column <= static_cast<int>(MaxWidth / ColStep); ++column) {
    // With `MaxWidth` 100 and `ColStep` 30, columns 0 to 3 stand at -50, -20, 10 and 40: the right
    // edge gets a line only when the step divides the width.
    const float x = -right + static_cast<float>(column) * ColStep;
    AddLine({x, -top}, {x, top});
  }
  for (int row = 0; row <= static_cast<int>(MaxHeight / RowStep); ++row) {
    const float y = -top + static_cast<float>(row) * RowStep;
    AddLine({right, y}, {-right, y});
  }
}

void DrawLine::ClearLines() {
  for (const Ref<Node>& line : std::exchange(m_lines, {})) {
    if (line) line->Destroy();
  }
}

void DrawLine::AddLine(Vec2 from, Vec2 to) {
  m_lines.emplace_back(m_line.Instantiate(m_parent))->GetComponent<Polyline>()->SetPoints({from, to});
}

}  // namespace client
