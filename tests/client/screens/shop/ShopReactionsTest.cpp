/*
 * Plays the server's answers to shop purchases against the reactions that toast them, with no view
 * opened first. The fixture starts the platform, the shop manager and the reactions; Buy sends a
 * purchase as a waiting request, the scripted server delivers the answer, and Settle lets the
 * toasts come out before they are compared.
 */
#include "appcore/managers/economy/ShopManager.h"
#include "appcore/platform/PlatformManager.h"
#include "client/screens/shop/ShopTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Reactions.h"
#include "client/ui/dialogs/Requests.h"
#include "models/general/EC.h"
#include "serialisation/economy/ShopMessages.h"
#include "support/client/ViewTest.h"
#include "support/network/ScriptedGateway.h"

namespace client {
namespace {

using testing::ElementsAre;

// The reactions as the lobby starts them, with no screen open.
class ShopReactionsTest : public support::ViewTest {
 protected:
  ShopReactionsTest() {
    PlatformManager::Instance().Start();
    shop.Start();
    AllReactions::StartAll();
  }
  ~ShopReactionsTest() override {
    // Stops in the reverse order of the constructor, so the reactions end while the shop and the
    // platform still run.
    AllReactions::StopAll();
    shop.Stop();
    PlatformManager::Instance().Stop();
  }

  void Buy(const std::string& goods) {
    Request(WhicheverScreen(), shop.OnBuyGoods, shop.BuyGoods(goods), [] {});
  }

  support::ScriptedGateway server;
  ShopManager& shop = ShopManager::Instance();
};

TEST_F(ShopReactionsTest, ABuyIsToldWhicheverScreenIsOpenAndItsRefusalOnlyOnce) {
  const std::string bought = Language::BuySuccess();
  Buy("Goods_Hammer");
  server.Deliver(serialisation::BuyGoodsRspMsg{EC::InvalidArg, "Goods_Hammer"});
  Settle();
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::InvalidArg)));

  Buy("Goods_Hammer");
  server.Deliver(serialisation::BuyGoodsRspMsg{EC::Success, "Goods_Hammer"});
  Settle();
  // The list is not cleared between purchases: the refusal must still stand there once, with the
  // success as the one entry added.
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::InvalidArg), bought));

  Buy("Power5");  // its own view says what it gave
  server.Deliver(serialisation::BuyGoodsRspMsg{EC::Success, "Power5"});
  Settle();
  EXPECT_EQ(toasts.size(), 2u);
}

TEST_F(ShopReactionsTest, StoppedReactionsTellNothing) {
  // The same notice comes twice, first with the reactions stopped; the single toast at the end
  // shows that the first was dropped and not held back until the restart.
  AllReactions::StopAll();
  server.Deliver(serialisation::NotifyBuyMoneyGoodsMsg{EC::Success, "Goods_Hammer"});
  Settle();
  EXPECT_TRUE(toasts.empty());
  AllReactions::StartAll();
  server.Deliver(serialisation::NotifyBuyMoneyGoodsMsg{EC::Success, "Goods_Hammer"});
  Settle();
  EXPECT_THAT(toasts, ElementsAre(Language::BuySuccess()));
}

}  // namespace
}  // namespace client
