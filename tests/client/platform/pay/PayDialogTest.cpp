/*
 * Opens the pay dialog for one kind of goods with a given set of channels and follows the choice
 * back through the callback.
 */
#include "client/platform/PlatformTest.h"
#include "client/platform/pay/UIPayDialogView.h"
#include "views/Common.h"
#include "views/Pay.h"

namespace client {
namespace {

using testing::ElementsAre;

class PayDialogTest : public PlatformTest {
 protected:
  PayDialogTest() { SignIn(); }

  bool Shown(std::string_view path) const { return static_cast<bool>(driver.Find(path)); }
};

TEST_F(PayDialogTest, ThePayDialogOffersOnlyThePlatformsChannelsAndClosingChoosesNone) {
  const auto goods = DefineManager::Instance().GetDefine<GoodsDefine>("Goods_Diamond_330");
  std::vector<PayChannel> chosen;
  const auto choose = [&](PayChannel channel) {
    // The dialog has to be hidden by the time the choice is reported, so that whatever the
    // callback opens does not compete with it.
    EXPECT_TRUE(UIViewManager::GetView(views::UIPayDialogView)->State() == ShowState::Hide);
    chosen.push_back(channel);
  };
  UIPayDialogView::Confirm(goods, {PayChannel::AliPay}, choose);
  Settle();
  EXPECT_TRUE(driver.Shows("330 Diamonds", views::UIPayDialogView));
  EXPECT_TRUE(driver.Shows("4.99", views::UIPayDialogView));
  EXPECT_FALSE(Shown("UIPayDialogView/pellor"));
  driver.Click("UIPayDialogView/aliPay");
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIPayDialogView));

  // Both channels are offered this time. Closing still calls back, with Undefined, so a caller is
  // told of either outcome.
  UIPayDialogView::Confirm(goods, {PayChannel::Pellor, PayChannel::AliPay}, choose);
  Settle();
  EXPECT_TRUE(Shown("UIPayDialogView/pellor"));
  driver.Click("UIPayDialogView/close");
  Settle();
  EXPECT_THAT(chosen, ElementsAre(PayChannel::AliPay, PayChannel::Undefined));
}

}  // namespace
}  // namespace client
