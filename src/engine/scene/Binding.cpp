/*
 * Keeps the component classes that layouts may name, creates components by class name and finds
 * the handlers that layouts refer to. The `COMPONENT` lines fill the registry during static
 * initialisation. A class's members are joined with those of its bases at the first request and
 * then kept, so a class registered later would be absent from lists already built.
 */
#include "engine/scene/Binding.h"

#include <typeindex>

#include "common/core/Format.h"
#include "common/core/Singleton.h"
#include "common/core/Strings.h"
#include "engine/scene/detail/ComponentClasses.h"

namespace engine::binding {
namespace {

struct Registry : Singleton<Registry> {
  struct Entry {
    Class Type;
    Members Own;
  };

  std::map<std::string, Entry, std::less<>> ByName;
  // By the component's actual type; filled on demand by `MembersOf`.
  std::unordered_map<std::type_index, Members> WithInherited;
};

}  // namespace

bool Register(std::string_view name, Class type, std::string_view memberNames, std::initializer_list<Member> members) {
  const auto [entry, added] = Registry::Instance().ByName.try_emplace(std::string(name), Registry::Entry{type, {}});
  // Thrown during static initialisation, this ends the program at its start.
  if (!added) throw InvalidOperationError(Format("Two component classes are named {0}", name));
  const auto names = Split(memberNames, ',');
  // Names and members pair up by position: "Clip, Loop" splits into "Clip" and " Loop", hence the
  // trimming. Counting by members means that an empty list reads no name.
  for (size_t i = 0; i < members.size(); ++i) entry->second.Own.emplace(Trim(names[i]), members.begin()[i]);
  return true;
}

Shared<Component> CreateComponent(std::string_view className) {
  const auto& classes = Registry::Instance().ByName;
  const auto found = classes.find(className);
  if (found == classes.end()) throw FormatError("no COMPONENT has this name");
  // `Create` is set only for classes that can be default-constructed.
  if (!found->second.Type.Create) throw FormatError("the class is abstract");
  return found->second.Type.Create();
}

const Members& MembersOf(const Component& component) {
  auto& registry = Registry::Instance();
  // The returned reference outlives later additions, as an `unordered_map` doesn't move its
  // elements when it grows.
  const auto [members, isNew] = registry.WithInherited.try_emplace(typeid(component));
  if (isNew) {
    // The class's own list comes first, so that its handler wins over one of the same name in a base.
    const auto own = registry.ByName.find(TypeName(typeid(component)));
    // A class without a `COMPONENT` line of its own gets just the lists of its bases.
    if (own != registry.ByName.end()) members->second = own->second.Own;
    for (const auto& [name, entry] : registry.ByName) {
      if (own != registry.ByName.end() && name == own->first) continue;
      // Bases are added in the order of their names, not of their depth.
      if (entry.Type.Includes(component)) members->second.insert(entry.Own.begin(), entry.Own.end());
    }
  }
  return members->second;
}

Handler FindHandler(const Node& from, std::string_view name) {
  for (const Node* node = &from; node; node = node->Parent().Get()) {
    for (const auto& component : node->GetComponents<Component>()) {
      const auto& members = MembersOf(*component);
      const auto found = members.lower_bound(name);
      // A field of that name doesn't end the search, which goes on to the next component and then
      // up.
      if (found == members.end() || found->first != name || found->second.Kind != Member::Handler) continue;
      // The component is locked at each call, so a call after it is gone does nothing.
      return [component, apply = found->second.Apply](const Setting& argument) {
        if (const auto alive = component.Lock()) apply(*alive, argument);
      };
    }
  }
  throw FormatError(Format("no COMPONENT on the item or above it lists the handler {0}", name));
}

int32_t ReadEnum(const Setting& value, const std::type_info& type) {
  if (!value.Is<std::string>()) return value.AsInt();
  if (const auto number = ParseEnum(type, value.AsText())) return *number;
  throw FormatError(Format("{0} has no member {1}", TypeName(type), value.AsText()));
}

void ThrowMissingComponent(const std::type_info& type) {
  throw FormatError(Format("the item has no {0}", TypeName(type)));
}

}  // namespace engine::binding
