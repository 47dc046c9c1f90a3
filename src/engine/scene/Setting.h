#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Template.h"

namespace engine {

// A value that passes between a layout and C++. Reading it as a kind that it is not throws `FormatError`.
class Setting {
 public:
  using List = std::vector<Setting>;
  using Members = std::vector<std::pair<std::string, Setting>>;
  using Variant =
      std::variant<std::monostate, bool, double, std::string, Vec2, Color, Ref<Node>, Template, List, Members>;

  Setting();
  Setting(const Setting&);
  Setting& operator=(const Setting&);
  ~Setting();

  Setting(bool value);
  Setting(double value);
  Setting(const char* text);
  Setting(std::string text);
  Setting(Vec2 value);
  Setting(Color value);
  Setting(Ref<Node> node);
  Setting(Template layout);
  Setting(List items);
  Setting(Members members);
  template <class T>
  requires std::is_integral_v<T> || std::is_enum_v<T> Setting(T number) : Setting(static_cast<double>(number)) {}

  bool IsNull() const { return Is<std::monostate>(); }
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(m_value);
  }
  const Variant& Value() const { return m_value; }

  bool AsBool() const;
  double AsNumber() const;
  int32_t AsInt() const;
  const std::string& AsText() const;
  // Also from a list of two numbers, or from one number for both.
  Vec2 AsVec2() const;
  // Also from a text.
  Color AsColor() const;
  // Empty for null.
  Ref<Node> AsNode() const;
  // Also from a path.
  Template AsTemplate() const;
  const List& AsList() const;
  const Members& AsMembers() const;
  // Null when there is no such member.
  Setting operator[](std::string_view name) const;

 private:
  Variant m_value;
};

}  // namespace engine
