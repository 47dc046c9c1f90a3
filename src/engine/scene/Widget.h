#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The C++ face of an item of the kit, which names the class in its property `widget`. The item holds the state, so a
// layout and the code see the same.
class Widget : public Component {
 public:
  // The engine calls these: when the widget is on its node, and when the scripts of the layout are on theirs.
  virtual void Connect() {}
  virtual void BindActions() {}

 protected:
  Setting Get(const char* property) const { return GetNode().Get(property); }
  float GetNumber(const char* property) const { return static_cast<float>(Get(property).AsNumber()); }
  void Set(const char* property, const Setting& value) { GetNode().Set(property, value); }
  // Calls a function of the item.
  void Call(const char* function);
  // Follows a signal of the item, such as "moved()".
  void Listen(const char* signal, Action reaction);
  // Runs a reaction to input, with the scene settled before and after it. A failure is logged.
  static void React(FunctionRef<void()> reaction);

  // Subscribes the handler that the property names. It gets the item's `argument`, or else the event's value.
  template <class Value>
  void BindAction(const char* property, Event<Value>& event) {
    const auto handler = FindAction(property);
    if (!handler) return;
    event.Add(this, [handler]([[maybe_unused]] const std::remove_cvref_t<Value>& value) {
      if constexpr (std::is_constructible_v<Setting, Value>) {
        handler(value);
      } else {
        handler({});
      }
    });
  }

 private:
  std::function<void(const Setting&)> FindAction(const char* property) const;
};

}  // namespace engine
