#include "engine/widgets/Label.h"

#include <QVariantList>

#include "engine/scene/Binding.h"
#include "engine/scene/detail/QtBridge.h"

namespace engine {

COMPONENT(Label);

// A label that its owner cuts to a room says the whole of what it was given, as Qt's own cut leaves `text` whole.
std::string Label::Text() const {
  const bool given = Get("markup").AsBool() || (GetNode().Has("fitWidth") && Get("fitWidth").AsNumber() >= 0);
  return Get(given ? "source" : "text").AsText();
}

void Label::SetText(std::string_view text) {
  Set("source", std::string(text));
  Call("showSource");
}

void Label::SetTextKey(std::string_view key) {
  Set("textKey", std::string(key));
  Call("showKey");
}

void Label::SetGradient(const std::optional<Gradient>& gradient) {
  QVariantList corners;
  if (gradient)
    for (const Color corner : {gradient->TopLeft, gradient->TopRight, gradient->BottomLeft, gradient->BottomRight})
      corners.append(ToQt(corner));
  GetNode().Item().setProperty("gradient", corners);
}

}  // namespace engine
