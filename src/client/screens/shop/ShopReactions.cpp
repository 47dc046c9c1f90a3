// What a purchase, a payment or a used prop comes to, whichever screen is open by then. The screen that sent a buy or a
// use takes its answer with `Request`, and toasts a refusal; this tells the success.
#include "appcore/live/LiveController.h"
#include "appcore/live/SwitchHelper.h"
#include "appcore/managers/economy/PropsManager.h"
#include "appcore/managers/economy/ShopManager.h"
#include "appcore/platform/PlatformManager.h"
#include "client/screens/shop/GoodPreview.h"
#include "client/screens/shop/ShopResult.h"
#include "client/screens/shop/ShopTexts.h"
#include "client/ui/Views.h"
#include "client/ui/dialogs/Reactions.h"
#include "client/ui/dialogs/Requests.h"
#include "client/widgets/currency/ShopRules.h"
#include "engine/services/Desktop.h"
#include "views/Shop.h"

namespace client {

class ShopReactions : public Reactions<ShopReactions> {
 public:
  void Start() {
    IPlatform& platform = PlatformManager::CurrentPlatform();
    // The order's refusal is the buy routine's to tell, as it sent the order.
    Follow(platform.OnConfirmPayOrder, [](int32_t errorCode, PayChannel) { ToastUnlessSuccess(errorCode); });
    Follow(platform.OnPayFail, &ShopReactions::OfferGroupForPayError);
    Follow(platform.OnPayCancel, &ShopReactions::OfferGroupForPayError);

    ShopManager& shop = ShopManager::Instance();
    Follow(shop.OnBuyGoods, [](int32_t errorCode, const Shared<GoodsDefine>& goods) {
      if (errorCode != EC::Success || !goods) return;
      UIViewManager::HidView(views::UIGoodsInfoView);
      if (ShopRules::IsRole(*goods) || ShopRules::IsFashion(*goods)) return UIGotAvatarView::ShowGotAvatarView(goods);
      ShowPurchase(goods);
    });
    // The last step of a payment, which no screen waits for.
    Follow(shop.OnNotifyBuyMoneyGoods, [](int32_t errorCode, const Shared<GoodsDefine>& goods) {
      if (ToastUnlessSuccess(errorCode) && goods) ShowPurchase(goods);
    });

    Follow(PropsManager::Instance().OnUse, [](int32_t errorCode, const Shared<PropsDefine>& props) {
      if (errorCode == EC::Success && props) HintUtility::ShowHint(Language::UseBagItemSucess(props->DisplayName));
    });
  }

 private:
  void OfferGroupForPayError() {
    if (!SwitchHelper::SwitchIsOn(SwitchNames::ShowJoinTavixGroupBtn)) return;
    const ClientConfig& config = LiveController::Instance().ClientConfig;
    ConfirmDialogView::Confirm(
        Language::JoinTavixGroupHintForPayError(config.TavixGroup),
        [url = config.JoinTavixGroupUrl](bool) { Desktop::OpenUrl(url); }, false);
  }

  static void ShowPurchase(const Shared<GoodsDefine>& goods) {
    if (goods->IsHideResult) return;
    HintUtility::ShowHint(Language::BuySuccess());
    if (const auto view = UIViewManager::ShowView<UIShopResultView>()) view->Refresh(goods);
  }
};

REACTIONS(ShopReactions);

}  // namespace client
