#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace client {

class ViewName;

namespace generated {
// Only the headers that the build writes for the layouts' folders call this, once for each view, and `PlannedViews.h`
// for a view whose layout is still to come.
ViewName LayoutViewName(const char* name);
}  // namespace generated

// The name under which the view manager opens a view. Code takes it from the header that the build writes for the
// layouts' folder, `views::UIShopView` from "views/Shop.h", so a name that no layout has does not compile. A name that
// data holds (a table's, a server's, a layout's field) is looked up: `ViewName::Find(text)`. Nothing else makes one
// from text, so `ViewName("UIShopView")` does not compile.
class ViewName {
 public:
  // The view of that name, or nothing for an empty text and for a name that no view has (which logs an error).
  static std::optional<ViewName> Find(std::string_view text);

  const std::string& Text() const { return m_name; }
  // NOLINTBEGIN(google-explicit-constructor): a name is text wherever text is taken
  operator const std::string&() const { return m_name; }
  operator std::string_view() const { return m_name; }
  // NOLINTEND(google-explicit-constructor)

  bool operator==(const ViewName&) const = default;
  friend bool operator==(const ViewName& name, std::string_view text) { return name.m_name == text; }

 private:
  friend ViewName generated::LayoutViewName(const char* name);

  explicit ViewName(std::string name) : m_name(std::move(name)) {}

  std::string m_name;
};

inline ViewName generated::LayoutViewName(const char* name) { return ViewName(name); }

// The view named after a class, for `UIViewManager::ShowView<T>()`: the header of the layout's folder gives it.
template <class View>
struct ViewOf;

}  // namespace client
