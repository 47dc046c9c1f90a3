#pragma once

#include "client/ui/text/TextKey.h"

// The texts that only this folder's code names; one that other code names too is in client/ui/text/LanguageKeys.inc.
namespace client::Language {

TEXT_KEY(BuyAgainVIP);
TEXT_KEY(BuyNowVIP);
TEXT_KEY(CanNotBuyVIPHint);
TEXT_KEY(ConfirmUseVipCard);
TEXT_KEY(MissFirstPay);
TEXT_KEY(NotSubscriptionHint);
TEXT_KEY(SubscriptionHint);
TEXT_KEY(VIPBuySuccessDays);
TEXT_KEY(VIPDayAwardTitle);
TEXT_KEY(VIPGrowDown);
TEXT_KEY(VIPGrowFull);
TEXT_KEY(VIPGrowNextLevel);
TEXT_KEY(VIPGrowStop);
TEXT_KEY(VIPLevel);
TEXT_KEY(VIPPrivilegesTitle);
TEXT_KEY(VIPWeekAwardTitle);
TEXT_KEY(VipFirstPayTimeOut);
TEXT_KEY(VipOnSale);

}  // namespace client::Language
