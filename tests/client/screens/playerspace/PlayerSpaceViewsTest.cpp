/*
 * Opens the complain view on the shared view fixture, which needs no additions here, and
 * photographs it.
 */
#include "client/ui/Views.h"
#include "support/client/ViewTest.h"
#include "views/PlayerSpace.h"

namespace client {
namespace {

using PlayerSpaceViewsTest = support::ViewTest;

TEST_F(PlayerSpaceViewsTest, TheComplainViewOpens) {
  Open(views::UIComplainView);
  Photograph(views::UIComplainView);
}

}  // namespace
}  // namespace client
