#include "client/ui/Views.h"
#include "support/client/ViewTest.h"
#include "views/Shop.h"

namespace client {
namespace {

using ShopViewsTest = support::ViewTest;

TEST_F(ShopViewsTest, TheGiftCodeViewOpens) {
  Open(views::UIGiftCodeView);
  Photograph(views::UIGiftCodeView);
}

}  // namespace
}  // namespace client
