#pragma once

#include "common/core/Enum.h"
#include "common/core/Numbers.h"
#include "engine/scene/Component.h"

// Makes a component class known to layouts, with the fields and handlers that they may name. Goes in its .cpp file:
//
//   COMPONENT(UIOpenBoxView, m_imgBox, m_TimerInterval, OnClickUnlock);
//
// A field takes the value that the script's `set` gives it, else the item with that id. A `Ref` or `Template` must get
// one; any other field keeps its default. A handler takes no argument or one. The lists of base classes apply too.
//
// The members may be private, because the arguments of an explicit instantiation are exempt from access checks.
#define COMPONENT(Class, ...)                                                                                   \
  namespace {                                                                                                   \
  template <auto... Members>                                                                                    \
  struct Class##Members {                                                                                       \
    static inline const bool Registered = ::engine::binding::Register<Class, Members...>(#Class, #__VA_ARGS__); \
  };                                                                                                            \
  template struct Class##Members<__VA_OPT__(BINDING_SCAN(BINDING_POINTERS(Class, __VA_ARGS__)))>;               \
  }                                                                                                             \
  static_assert(std::is_base_of_v<::engine::Component, Class>)

// Turns `a, b` into `&Class::a, &Class::b`: each scan by the preprocessor does one more.
#define BINDING_POINTERS(Class, first, ...) &Class::first __VA_OPT__(, BINDING_AGAIN BINDING_CALL(Class, __VA_ARGS__))
#define BINDING_AGAIN() BINDING_POINTERS
#define BINDING_CALL ()
#define BINDING_SCAN(...) BINDING_SCAN16(BINDING_SCAN16(BINDING_SCAN16(BINDING_SCAN16(__VA_ARGS__))))
#define BINDING_SCAN16(...) BINDING_SCAN4(BINDING_SCAN4(BINDING_SCAN4(BINDING_SCAN4(__VA_ARGS__))))
#define BINDING_SCAN4(...) BINDING_SCAN1(BINDING_SCAN1(BINDING_SCAN1(BINDING_SCAN1(__VA_ARGS__))))
#define BINDING_SCAN1(...) __VA_ARGS__

namespace engine {

// How a field or a handler's argument is read from a layout. Another type joins in with an overload of its own, beside
// the type: `void Read(const Setting& value, UIType& field)`.

inline void Read(const Setting& value, Setting& field) { field = value; }
inline void Read(const Setting& value, bool& field) { field = value.AsBool(); }
inline void Read(const Setting& value, std::string& field) { field = value.AsText(); }
inline void Read(const Setting& value, Vec2& field) { field = value.AsVec2(); }
inline void Read(const Setting& value, Color& field) { field = value.AsColor(); }
inline void Read(const Setting& value, Template& field) { field = value.AsTemplate(); }
inline void Read(const Setting& value, Ref<Node>& field) { field = value.AsNode(); }

namespace binding {

using Handler = std::function<void(const Setting&)>;

// The handler of that name on the node or the nearest one above that has it. Throws when there is none.
Handler FindHandler(const Node& from, std::string_view name);
int32_t ReadEnum(const Setting& value, const std::type_info& type);
[[noreturn]] void ThrowMissingComponent(const std::type_info& type);

}  // namespace binding

template <class T>
requires std::is_arithmetic_v<T>
void Read(const Setting& value, T& field) {
  if constexpr (std::is_integral_v<T>) {
    field = TruncateToInt<T>(value.AsNumber());
  } else {
    field = static_cast<T>(value.AsNumber());
  }
}

// By number, or by name where the enumeration has `ENUM_NAMES`.
template <class T>
requires std::is_enum_v<T>
void Read(const Setting& value, T& field) { field = static_cast<T>(binding::ReadEnum(value, typeid(T))); }

// The component on the item, else the first one below it: a `Ref<Label>` to a button is its caption.
template <class T>
void Read(const Setting& value, Ref<T>& field) {
  const auto node = value.AsNode();
  field = node ? node->GetComponentInChildren<T>(true) : nullptr;
  if (node && !field) binding::ThrowMissingComponent(typeid(T));
}

template <class T>
void Read(const Setting& value, std::vector<T>& field) {
  field.clear();
  for (const Setting& item : value.AsList()) Read(item, field.emplace_back());
}

// From a list of items, or from one item for all such components below it (for nodes: its children).
template <class T>
void Read(const Setting& value, std::vector<Ref<T>>& field) {
  if (!value.Is<Ref<Node>>()) {
    field.clear();
    for (const Setting& item : value.AsList()) Read(item, field.emplace_back());
  } else if constexpr (std::is_same_v<T, Node>) {
    field = value.AsNode()->Children();
  } else {
    field = value.AsNode()->GetComponentsInChildren<T>(true);
  }
}

namespace binding {

struct Member {
  void (*Apply)(Component&, const Setting&);
  enum { Value, Items, Required, Handler } Kind;
};

struct Class {
  Shared<Component> (*Create)();  // null for an abstract class
  bool (*Includes)(const Component&);
};

bool Register(std::string_view name, Class type, std::string_view memberNames, std::initializer_list<Member> members);

template <class T>
void SetField(Component&, const Setting& value, T& field) {
  Read(value, field);
}

// An event is set to the name of a handler, which gets the first argument where a layout could express it.
template <class... Args>
void SetField(Component& owner, const Setting& value, Event<Args...>& event) {
  event.Add(&owner, [handler = FindHandler(owner.GetNode(), value.AsText())](Args&... args) {
    if constexpr (sizeof...(Args) == 1 && (std::is_constructible_v<Setting, Args&> && ...)) {
      handler(Setting(args...));
    } else if constexpr (sizeof...(Args) == 1 && (std::is_constructible_v<NodeRef, Args&> && ...)) {
      handler(Ref<Node>(NodeRef(args...).Get()));
    } else {
      handler({});
    }
  });
}

template <class T, class Owner, class Result>
void Call(T& component, Result (Owner::*method)(), const Setting&) {
  (component.*method)();
}

template <class T, class Owner, class Result>
void Call(T& component, Result (Owner::*method)() const, const Setting&) {
  (component.*method)();
}

template <class T, class Owner, class Result, class Argument>
void Call(T& component, Result (Owner::*method)(Argument), const Setting& value) {
  std::remove_cvref_t<Argument> argument{};
  Read(value, argument);
  (component.*method)(argument);
}

template <class T, auto Pointer>
void Apply(Component& component, const Setting& value) {
  if constexpr (std::is_member_function_pointer_v<decltype(Pointer)>) {
    Call(static_cast<T&>(component), Pointer, value);
  } else {
    SetField(component, value, static_cast<T&>(component).*Pointer);
  }
}

template <class Field>
inline constexpr auto KindOfField = std::is_function_v<Field> ? Member::Handler : Member::Value;
template <class T>
inline constexpr auto KindOfField<Ref<T>> = Member::Required;
template <>
inline constexpr auto KindOfField<Template> = Member::Required;
template <class T>
inline constexpr auto KindOfField<std::vector<Ref<T>>> = Member::Items;

template <class Field, class Owner>
constexpr auto KindOf(Field Owner::*) {
  return KindOfField<Field>;
}

template <class T, auto... Pointers>
bool Register(std::string_view name, std::string_view memberNames) {
  Class type{nullptr, [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }};
  if constexpr (std::is_default_constructible_v<T>) type.Create = []() -> Shared<Component> { return New<T>(); };
  return Register(name, type, memberNames, {Member{&Apply<T, Pointers>, KindOf(Pointers)}...});
}

}  // namespace binding
}  // namespace engine
