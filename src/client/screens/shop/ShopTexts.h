#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; one that other code names too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(AntiAddictionAccChargeAgeBetween8And16);
TEXT_KEY(AntiAddictionAccChargeAgeGreaterThan16);
TEXT_KEY(AntiAddictionChargeAgeBetween8And16);
TEXT_KEY(AntiAddictionChargeAgeGreaterThan16);
TEXT_KEY(AntiAddictionChargeAgeLessThan8);
TEXT_KEY(BuyGoodHint);
TEXT_KEY(BuyPowerHint);
TEXT_KEY(BuyPowerSucess);
TEXT_KEY(BuySuccess);
TEXT_KEY(ConfirmRefreshShop);
TEXT_KEY(DayRefresh);
TEXT_KEY(FasionCount);
TEXT_KEY(GiftCodeCanNotBeNull);
TEXT_KEY(HeldForATime);
TEXT_KEY(NewFasion);
TEXT_KEY(NeedsRole);
TEXT_KEY(NewRole);
TEXT_KEY(OwnForevery);
TEXT_KEY(RoleCount);
TEXT_KEY(SaleAll);
TEXT_KEY(ShopRefresh);
TEXT_KEY(Stock);
TEXT_KEY(StockAll);
TEXT_KEY(StockDay);
TEXT_KEY(StockWeek);
TEXT_KEY(VIPBuyItNow);
TEXT_KEY(VIPLevelNotEnough);
TEXT_KEY(WeekRefresh);

}  // namespace client::Language
