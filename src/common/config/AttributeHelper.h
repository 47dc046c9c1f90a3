#pragma once

#include <vector>

#include "common/core/log/Logger.h"

// Marks a class for a registry to find. Goes in the class's .cpp file: MARK(DefaultPlatform, PlatformAttribute{0});
#define MARK(Class, ...)                                               \
  [[maybe_unused]] static const bool PASTE(classMarker, __COUNTER__) = \
      ::common::AttributeHelper::Mark<Class>(__VA_ARGS__)

namespace common {

// A class that carries a marker.
struct MarkedClass {
  const std::type_info* Type;
  Shared<Object> (*Make)();

  std::string Name() const { return TypeName(*Type); }
};

// Registries find their members by markers on classes, not by lists kept by hand. A marker is any small struct.
class AttributeHelper {
 public:
  template <class Class, class Attribute>
  static bool Mark(Attribute marker) {
    Marks<Attribute>().push_back({std::move(marker), {&typeid(Class), [] { return Shared<Object>(New<Class>()); }}});
    return true;
  }

  // Visits in the order of linking, until `visit` returns false. A failure is logged, and the scan goes on.
  template <class Attribute>
  static bool Foreach(FunctionRef<bool(const Attribute&, const MarkedClass&)> visit) {
    bool goOn = true;
    for (const auto& mark : Marks<Attribute>()) {
      if (goOn) TryAndLog([&] { goOn = visit(mark.first, mark.second); });
    }
    return goOn;
  }

 private:
  template <class Attribute>
  static std::vector<std::pair<Attribute, MarkedClass>>& Marks() {
    static std::vector<std::pair<Attribute, MarkedClass>> marks;
    return marks;
  }
};

}  // namespace common
