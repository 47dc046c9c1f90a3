/*
 * Switches toggles on and off and keeps the rule of their group. Clicks and setters go through
 * Change, which decides with the group's other toggles, while Store only writes the value and
 * notifies.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/Binding.h"

namespace engine {

COMPONENT(Toggle);
COMPONENT(ToggleGroup);

void Toggle::Connect() {
  Button::Connect();
  if (const auto named = Get("group").AsNode()) SetGroup(named->GetComponent<ToggleGroup>());
}

void Toggle::BindActions() {
  BindAction("action", OnValueChanged);
  BindAction("selectAction", m_onSwitchedOn);
}

Ref<ToggleGroup> Toggle::Group() const {
  const auto named = Get("group").AsNode();
  return named ? named->GetComponent<ToggleGroup>() : GetComponentInParent<ToggleGroup>();
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  Set("group", Ref<Node>(NodeRef(group).Get()));
  if (!group) return;
  // Removing itself first keeps it listed once, and destroyed toggles are dropped along the way.
  std::erase_if(group->m_joined, [this](const auto& toggle) { return !toggle || toggle == this; });
  group->m_joined.push_back(this);
}

void Toggle::Handle(PointerAction action, const PointerEvent& event) {
  Button::Handle(action, event);
  if (action == PointerAction::Click) SetIsOn(!IsOn());
}

void Toggle::Change(bool on, bool notify) {
  if (on == IsOn()) return;
  const auto group = Group();
  if (!group) return Store(on, notify);

  auto others = group->Toggles();
  std::erase_if(others, [this](const auto& toggle) { return toggle == this || !toggle->IsOn(); });
  if (!on) {
    // With no other toggle on, this one may go off only if the group allows none or the toggle is
    // inactive.
    if (!others.empty() || group->AllowsSwitchOff() || !ActiveInHierarchy()) Store(false, notify);
    return;
  }
  for (const auto& other : others) other->Store(false, notify);
  Store(true, notify);
}

void Toggle::Store(bool on, bool notify) {
  // Checked again, as a handler called for another toggle may already have changed this one.
  if (on == IsOn()) return;
  Set("checked", on);
  if (!notify) return;
  OnValueChanged(on);
  if (on) m_onSwitchedOn(on);
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
  auto toggles = GetComponentsInChildren<Toggle>(true);
  for (const auto& joined : m_joined) {
    // Toggles inside the group were found above and would otherwise appear twice.
    if (joined && !joined->GetNode().IsInside(this)) toggles.push_back(joined);
  }
  // Drops toggles of a nested group, and those that joined here but have since been given another
  // one.
  std::erase_if(toggles, [this](const auto& toggle) { return toggle->Group() != this; });
  return toggles;
}

Ref<Toggle> ToggleGroup::Current() const {
  for (const auto& toggle : Toggles()) {
    if (toggle->IsOn()) return toggle;
  }
  return nullptr;
}

void ToggleGroup::SetAllOff(bool notify) {
  // Bypasses Change, which would keep the last one on.
  for (const auto& toggle : Toggles()) toggle->Store(false, notify);
}

}  // namespace engine
