/*
 * Connects a kit item's signals and named actions to C++ code, waking the frame loop after a
 * signal or before a reaction to input.
 */
#include "engine/scene/Widget.h"

#include "common/core/log/Logger.h"
#include "engine/scene/Binding.h"
#include "engine/scene/detail/Lifecycle.h"
#include "engine/scene/detail/QtBridge.h"
#include "engine/scene/detail/SignalRelay.h"

namespace engine {

void Widget::Call(const char* function) { QMetaObject::invokeMethod(&GetNode().Item(), function); }

void Widget::Listen(const char* signal, Action reaction) {
  const auto relayed = Bind(this, [reaction = std::move(reaction)] {
    // Caught here, as Qt does not support exceptions that leave a slot.
    TryAndLog(reaction);
    Frame::Wake();
  });
  SignalRelay::Attach(GetNode().Item(), signal, relayed);
}

void Widget::React(FunctionRef<void()> reaction) {
  Frame::Wake();
  Lifecycle::Instance().Settle();
  TryAndLog(reaction);
  Lifecycle::Instance().Settle();
}

std::function<void(const Setting&)> Widget::FindAction(const char* property) const {
  const QQuickItem& item = GetNode().Item();
  const std::string name = FromQt(item.property(property).toString());
  // No action is named, and `BindAction` then subscribes nothing.
  if (name.empty()) return nullptr;

  std::function<void(const Setting&)> bound;
  CheckLayout(item, property, [&] {
    const auto target = ToSetting(item.property("target")).AsNode();
    // The handler is looked up once, on the target or else on this node. The argument is read at
    // each call, so later changes to it count.
    bound = [handler = binding::FindHandler(target ? *target : GetNode(), name), this](const Setting& value) {
      const Setting argument = ToSetting(GetNode().Item().property("argument"));
      handler(argument.IsNull() ? value : argument);
    };
  });
  return bound;
}

}  // namespace engine
