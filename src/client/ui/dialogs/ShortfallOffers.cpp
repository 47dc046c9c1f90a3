/*
 * Turns certain error codes into a question, and a yes into opening a screen. OfferWhatIsShort
 * picks the question, screen and page by code; OfferView asks and, once confirmed, hides the goods
 * view and shows the target.
 */
#include "appcore/live/SwitchHelper.h"
#include "client/ui/dialogs/ConfirmDialogView.h"
#include "client/ui/hints/HintUtility.h"
#include "client/ui/text/Language.h"
#include "client/ui/views/UIViewManager.h"
#include "models/general/EC.h"
#include "views/PVEMap.h"
#include "views/Shop.h"

// A code that says a currency is short asks whether to open the screen that gives more of it.
namespace client {
namespace {

void OfferView(const std::string& question, const ViewName& viewName, const std::string& page = {}) {
  // Captures copies, since the answer comes after OfferView has returned and its references may be
  // gone.
  ConfirmDialogView::Confirm(question, [=](bool confirmed) {
    if (!confirmed) return;
    UIViewManager::HidView(views::UIGoodsInfoView);
    const auto view = UIViewManager::ShowView(viewName);
    if (view && !page.empty()) view->CustomAction(page);
  });
}

void OfferWhatIsShort(int32_t errorCode) {
  if (errorCode == EC::PassCoinNotEnough) {
    OfferView(Language::PVECoinNotEnoughHint(), views::UIChoosePVEMapView);
  } else if (errorCode == EC::DiamondNotEnough && SwitchHelper::SwitchIsOn(SwitchNames::ShopDiamondTog)) {
    // With the switch off, a diamond shortfall offers nothing.
    OfferView(Language::BuyCurrencyHint(Language::Diamond()), views::UIShopView, "togDiamond");
  } else if (errorCode == EC::CoinNotEnough) {
    OfferView(Language::BuyCurrencyHint(Language::PointCurrency()), views::UIShopView, "togRecommend");
  }
}

// The initializer does the registering, so no other code has to call in here.
[[maybe_unused]] const bool installed = HintUtility::InstallOffer(&OfferWhatIsShort);

}  // namespace
}  // namespace client
