/*
 * Keeps the chosen index within the options, and passes picks made in the item on to SetValue.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/scene/Binding.h"

namespace engine {

COMPONENT(Dropdown);

void Dropdown::Connect() {
  Listen("pick()", [this] { SetValue(Get("picked").AsInt()); });
}

std::vector<std::string> Dropdown::Options() const {
  std::vector<std::string> options;
  Read(Get("options"), options);
  return options;
}

void Dropdown::SetOptions(const std::vector<std::string>& options) {
  Set("options", Setting::List(options.begin(), options.end()));
  // A shorter list may cut the index off: 4 becomes 2 with three options.
  SetValueWithoutNotify(Value());
}

void Dropdown::SetValue(int index) {
  const int before = Value();
  SetValueWithoutNotify(index);
  // Compared after limiting, so asking for 9 while the last option is chosen raises nothing.
  if (Value() != before) OnValueChanged(Value());
}

void Dropdown::SetValueWithoutNotify(int index) {
  Set("value", std::max(0, std::min(index, int(Options().size()) - 1)));
}

}  // namespace engine
