#include "client/ui/views/PlannedViews.h"
#include "client/ui/views/ViewManagerData.h"
#include "support/engine/SceneTest.h"
#include "views/All.h"  // with the planned views: a planned view that got its layout no longer compiles here

namespace client {
namespace {

using ViewNamesTest = support::SceneTest;

// The build writes the constants by its own reading of the layouts' folders; the packer decides which views there are.
TEST_F(ViewNamesTest, TheConstantsAreTheViewsOfThePackedTable) {
  std::set<std::string> packed, named;
  for (const auto& entry : ViewManagerData::Load().Templates) packed.insert(entry.Name);
  for (const ViewName& name : views::All) named.insert(name.Text());
  EXPECT_EQ(named, packed);
}

// A name is a constant of the build's, or found among them: text does not become one.
static_assert(!std::is_constructible_v<ViewName, std::string>);
static_assert(!std::is_constructible_v<ViewName, const char*>);
static_assert(!std::is_convertible_v<std::string_view, ViewName>);

}  // namespace
}  // namespace client
