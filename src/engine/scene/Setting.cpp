/*
 * Wraps a variant and reads it back by kind. Most readers demand the exact kind through `Expect`;
 * a few first accept other forms, and fall back to `Expect` for the error.
 */
#include "engine/scene/Setting.h"

#include "common/core/Format.h"
#include "common/core/Numbers.h"

namespace engine {
namespace {

// The result refers into the variant, so it lasts only as long as the setting keeps that value.
template <class T>
const T& Expect(const Setting::Variant& value, const char* kind) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  throw FormatError(Format("{0} is expected", kind));
}

}  // namespace

Setting::Setting() = default;
// Declaring the copy operations leaves no implicit move, so `std::move` on a setting still copies,
// a list with all its items.
Setting::Setting(const Setting&) = default;
Setting& Setting::operator=(const Setting&) = default;
Setting::~Setting() = default;

Setting::Setting(bool value) : m_value(value) {}
Setting::Setting(double value) : m_value(value) {}
// Without this overload a literal would turn into a bool. The text must not be null.
Setting::Setting(const char* text) : m_value(std::string(text)) {}
Setting::Setting(std::string text) : m_value(std::move(text)) {}
Setting::Setting(Vec2 value) : m_value(value) {}
Setting::Setting(Color value) : m_value(value) {}
Setting::Setting(Ref<Node> node) : m_value(std::move(node)) {}
Setting::Setting(Template layout) : m_value(std::move(layout)) {}
Setting::Setting(List items) : m_value(std::move(items)) {}
Setting::Setting(Members members) : m_value(std::move(members)) {}

bool Setting::AsBool() const { return Expect<bool>(m_value, "true or false"); }
double Setting::AsNumber() const { return Expect<double>(m_value, "a number"); }
int32_t Setting::AsInt() const { return RoundToInt(AsNumber()); }
const std::string& Setting::AsText() const { return Expect<std::string>(m_value, "a text"); }
Ref<Node> Setting::AsNode() const { return IsNull() ? Ref<Node>() : Expect<Ref<Node>>(m_value, "an item"); }
const Setting::List& Setting::AsList() const { return Expect<List>(m_value, "a list"); }
const Setting::Members& Setting::AsMembers() const { return Expect<Members>(m_value, "an object"); }

// The number 3 gives (3, 3) and the list [1, 2] gives (1, 2). A list of another length throws.
Vec2 Setting::AsVec2() const {
  const auto number = [](const Setting& value) { return static_cast<float>(value.AsNumber()); };
  if (Is<double>()) return {number(*this), number(*this)};
  if (Is<List>() && AsList().size() == 2) return {number(AsList()[0]), number(AsList()[1])};
  return Expect<Vec2>(m_value, "[x, y]");
}

Color Setting::AsColor() const {
  // A text that does not parse ends in `Expect`, which throws because a text is held.
  const auto parsed = Is<std::string>() ? Color::Parse(AsText()) : std::nullopt;
  return parsed ? *parsed : Expect<Color>(m_value, "a colour");
}

Template Setting::AsTemplate() const {
  if (IsNull()) return {};
  return Is<std::string>() ? Template(AsText()) : Expect<Template>(m_value, "a path or a Component");
}

// Searches in order, so the first of two equal names wins. Null has no members: reading on from a
// missing one throws.
Setting Setting::operator[](std::string_view name) const {
  for (const auto& [key, value] : AsMembers()) {
    if (key == name) return value;
  }
  return {};
}

}  // namespace engine
