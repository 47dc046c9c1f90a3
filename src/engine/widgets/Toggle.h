#pragma once

#include "engine/widgets/Button.h"

namespace engine {

class ToggleGroup;

// A button that is on or off: a tab, a check box or a switch. Its `action` gets the new value; its `selectAction` runs
// only when it goes on. The item that the layout names in `shows` is active while it is on.
class Toggle : public Button {
 public:
  Event<bool> OnValueChanged;

  bool IsOn() const { return Get("checked").AsBool(); }
  // Switching one on switches the others of its group off first. The last one on stays on, unless the group allows
  // none.
  void SetIsOn(bool on) { Change(on, true); }
  void SetIsOnWithoutNotify(bool on) { Change(on, false); }

  // The one that was set, else the nearest above the toggle.
  Ref<ToggleGroup> Group() const;
  void SetGroup(Ref<ToggleGroup> group);

  void Connect() override;
  void BindActions() override;

 private:
  friend class ToggleGroup;

  void Handle(PointerAction action, const PointerEvent& event) override;
  void Change(bool on, bool notify);
  void Store(bool on, bool notify);

  Event<bool> m_onSwitchedOn;
};

// Keeps at most one of its toggles on.
class ToggleGroup : public Widget {
 public:
  bool AllowsSwitchOff() const { return Get("allowSwitchOff").AsBool(); }

  std::vector<Ref<Toggle>> Toggles() const;
  // Empty when all are off.
  Ref<Toggle> Current() const;
  void SetAllOff(bool notify = true);

 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> m_joined;  // those that named this group; they may lie anywhere
};

}  // namespace engine
