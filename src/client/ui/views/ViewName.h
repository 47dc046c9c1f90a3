#pragma once

#include <string>
#include <string_view>

namespace client {

// The name under which the view manager opens a view. Code takes it from the header that the build writes for the
// layouts' folder, `views::UIShopView` from "views/Shop.h", so a name that no layout has does not compile. A name that
// data holds (a table's, a server's, a layout's field) is wrapped on purpose: `ViewName(text)`.
class ViewName {
 public:
  struct ConstantTag {};
  static constexpr ConstantTag Constant{};

  explicit ViewName(std::string name) : m_name(std::move(name)) {}
  ViewName(ConstantTag, const char* name) : m_name(name) {}
  // A literal is a name that nothing checks: use the constant of its layout.
  template <std::size_t N>
  explicit ViewName(const char (&)[N]) = delete;

  const std::string& Text() const { return m_name; }
  // NOLINTBEGIN(google-explicit-constructor): a name is text wherever text is taken
  operator const std::string&() const { return m_name; }
  operator std::string_view() const { return m_name; }
  // NOLINTEND(google-explicit-constructor)

  bool operator==(const ViewName&) const = default;
  friend bool operator==(const ViewName& name, std::string_view text) { return name.m_name == text; }

 private:
  std::string m_name;
};

// The view named after a class, for `UIViewManager::ShowView<T>()`: the header of the layout's folder gives it.
template <class View>
struct ViewOf;

}  // namespace client
