#include "engine/widgets/Label.h"

#include "engine/scene/Binding.h"

namespace engine {

COMPONENT(Label);

std::string Label::Text() const { return Get(Get("markup").AsBool() ? "source" : "text").AsText(); }

void Label::SetText(std::string_view text) {
  Set("source", std::string(text));
  Call("showSource");
}

void Label::SetTextKey(std::string_view key) {
  Set("textKey", std::string(key));
  Call("showKey");
}

}  // namespace engine
