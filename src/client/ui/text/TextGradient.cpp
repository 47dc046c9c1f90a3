// A script that layouts put on a label: each glyph blends four colours from its corners, in place of the label's.

#include "engine/Ui.h"
#include "engine/scene/Binding.h"
#include "engine/widgets/Label.h"

namespace client {

struct VertexGradient {
  Color topLeft, topRight, bottomLeft, bottomRight;
};

void Read(const Setting& value, VertexGradient& field) {
  Read(value["topLeft"], field.topLeft);
  Read(value["topRight"], field.topRight);
  Read(value["bottomLeft"], field.bottomLeft);
  Read(value["bottomRight"], field.bottomRight);
}

class TextGradient : public Component {
  void OnEnabled() override {
    const VertexGradient& corners = vertexGradient;
    if (const auto label = Target())
      label->SetGradient(Label::Gradient{corners.topLeft, corners.topRight, corners.bottomLeft, corners.bottomRight});
  }
  void OnDisabled() override {
    if (const auto label = Target()) label->SetGradient(std::nullopt);
  }

  // The label that it is on, or, on a banner, the banner's caption.
  Ref<Label> Target() const {
    if (auto label = GetComponent<Label>()) return label;
    return GetComponentInChildren<Label>(true);
  }

  VertexGradient vertexGradient;
};

COMPONENT(TextGradient, vertexGradient);

}  // namespace client
