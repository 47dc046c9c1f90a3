#include <gmock/gmock.h>

#include "appcore/account/AuthController.h"
#include "client/screens/shop/ShopTexts.h"
#include "client/ui/Views.h"
#include "client/ui/text/Language.h"
#include "common/config/DefineManager.h"
#include "journeys/support/Journey.h"
#include "models/account/PlayerStanding.h"
#include "models/economy/Goods.h"
#include "views/Common.h"
#include "views/Lobby.h"
#include "views/Login.h"
#include "views/Shop.h"

namespace client {
namespace {

// Dearer diamonds than the shop sells, so that a minor's limits are met: one above a single payment's, one at it.
constexpr std::pair<const char*, int32_t> Prices[] = {{"Goods_Diamond_700", 12800}, {"Goods_Diamond_1500", 10000}};

std::string PricesPatch() {
  std::string patch;
  for (const auto& [goods, price] : Prices)
    patch += Format(R"({0}"{1}": {{"Price": {2}}})", patch.empty() ? "" : ",", goods, price);
  return "{" + patch + "}";
}

// The server's clock is the machine's; this process's may have been stepped by an earlier journey.
DateTime MachineNow() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::UnixEpoch().AddSeconds(
      static_cast<double>(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
}

// An identity card whose holder turns 18 in two months.
std::string SeventeenYearOldsCard() {
  const DateTime today = MachineNow().AddDays(1);  // the server's clock may be a day ahead
  const DateTime born = DateTime(today.Year() - 18, today.Month(), std::min(today.Day(), 28)).AddDays(60);
  return "110101" + born.ToString("yyyyMMdd") + "0012";
}

// Minors must give their real name, and their payments and hours are limited. The server's clock stands at 21:55, five
// minutes before the night's curfew.
struct MinorsJourney : support::Journey {
  MinorsJourney() : Journey({{"GoodsDefines/Diamonds.json", PricesPatch()}}) {
    Configure(R"({"EnabledAuthenticateRealName": true, "EnabledAntiAddiction": true})");
    const int64_t second = MachineNow().TimeOfDay().Ticks / TimeSpan::TicksPerSecond;
    server.Kill();
    server.ShiftClock(TimeSpan::FromSeconds(static_cast<double>((21 * 3600 + 55 * 60 - second + 86400) % 86400)));
    server.Start();
    // The play time left, as each sign-in's answer gave it.
    AuthController::Instance().OnLogin.Add(this, [this] {
      if (AuthController::Instance().IsLogined)
        playTimeAtSignIn.push_back(AuthController::Instance().AntiAddictionRemainingTime());
    });
  }

  // At each start, the law's notice comes before the game loads.
  void LaunchPastTheNotice() {
    Launch();
    AwaitText("Continue", "_AuthHintDialog");
    driver->ClickText("Continue", "_AuthHintDialog");
  }

  // The client's own table, priced as the server's, once it has loaded it.
  static void PriceAsTheServer() {
    for (const auto& [goods, price] : Prices) DefineManager::Instance().GetDefine<GoodsDefine>(goods)->Price = price;
  }

  void Pay(const std::string& goods) {
    Click("UIShopView/" + goods);
    AwaitView(views::UIShopResultView);
    Shut(views::UIShopResultView);
  }

  void ExpectRefused(const std::string& goods, const std::string& why) {
    const int32_t charged = Me().MonthlyAccCharge();
    Click("UIShopView/" + goods);
    AwaitText(why, views::UIConfirmDialogView);
    EXPECT_FALSE(driver->Find("UIConfirmDialogView/m_cancel"));
    Answer();
    driver->Step(30);
    EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIShopResultView));
    EXPECT_EQ(Me().MonthlyAccCharge(), charged);
  }

  std::vector<int64_t> playTimeAtSignIn;
};

TEST_F(MinorsJourney, ASeventeenYearOldGivesHisNameAndMeetsHisPaymentLimitsAndTheCurfew) {
  LaunchPastTheNotice();
  AwaitView(views::UIAuthenticateRealNameView);
  Type("UIAuthenticateRealNameView/_nameInputField", "Robin Lane");
  Type("UIAuthenticateRealNameView/_idCardInputField", SeventeenYearOldsCard());
  const auto named = std::chrono::steady_clock::now();
  Click("UIAuthenticateRealNameView/submit");
  AwaitLobby();  // the first entry, which brings no pop-ups
  EXPECT_EQ(AuthController::Instance().Age, 17);
  // What he plays counts against the day's allowance.
  const auto inTheLobby = std::chrono::steady_clock::now();
  Await([&] { return std::chrono::steady_clock::now() - inTheLobby > std::chrono::seconds(2); }, "a while of play");
  const auto played = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - inTheLobby);
  Exit();
  LaunchPastTheNotice();
  AwaitLobby();
  const auto since = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - named);
  ASSERT_EQ(playTimeAtSignIn.size(), 2);  // without a real name, then with it
  EXPECT_THAT(playTimeAtSignIn[1],
              testing::AllOf(testing::Le(5400 - played.count()), testing::Ge(5400 - since.count() - 1)));
  AwaitText(Language::AntiAddictionTime(), views::UIAntiAddictionHintView);
  Photograph("UIAntiAddictionHintView-entry");
  Click("UIAntiAddictionHintView/confirm");
  AwaitClosed(views::UIAntiAddictionHintView);

  PriceAsTheServer();
  Open("UILobbyView/togRecommend", views::UIShopView);
  Click("UIShopView/togDiamond");
  ExpectRefused("Goods_Diamond_700", "Players under 18 can pay at most 100 at a time. You have 400 left this month.");
  for (int32_t paid = 1; paid <= 4; ++paid) {  // at the single limit, up to the monthly one
    Pay("Goods_Diamond_1500");
    EXPECT_EQ(Me().MonthlyAccCharge(), paid * 10000);
  }
  ExpectRefused("Goods_Diamond_60", "Players under 18 can pay at most 400 a month. You have 0 left this month.");
  Shut(views::UIShopView);

  // The client keeps the night's curfew on its own reckoning of the server's time, which its clock alone brings there;
  // confirming lets the player go.
  int32_t disconnections = 0;
  NetClientServiceManager::Instance().OnDisconnected.Add(this, [&] { ++disconnections; });
  driver->Jump(TimeSpan::FromMinutes(6));
  AwaitText(Language::InUnderageCannotLoginTimeRanges(), views::UIAntiAddictionHintView);
  EXPECT_FALSE(driver->Find("UIAntiAddictionHintView/_remainingTime"));
  Photograph("UIAntiAddictionHintView-curfew");
  Click("UIAntiAddictionHintView/confirm");
  // He may be back in, and the entry's notice of his time left open in the same view, before its closing has ended.
  Await([&] { return !driver->Shows(Language::InUnderageCannotLoginTimeRanges(), "UIAntiAddictionHintView"); },
        "the curfew's notice to close");
  Await([&] { return disconnections == 1; }, "the player let go");
  NetClientServiceManager::Instance().OnDisconnected.Remove(this);

  // The server's clock is still before the curfew, so he comes back; once it is there too, it lets him in no more.
  const auto back = [] { return AuthController::Instance().IsLogined; };
  Await([&] { return back() || driver->Shows(Language::NetworkDisconnected()); }, "the way back in");
  if (!back()) Answer();
  Await(back, "the player back in");
  AwaitLobby();
  server.Kill();
  server.ShiftClock(TimeSpan::FromMinutes(6));
  Await([] { return !NetClientServiceManager::Instance().Connected(); }, "the connection lost");
  server.Start();
  const auto refused = [&] {
    return driver->Shows(Language::InUnderageCannotLoginTimeRanges(), "UIAntiAddictionHintView");
  };
  Await([&] { return refused() || driver->Shows(Language::NetworkDisconnected()); }, "the way back in");
  if (!refused()) Answer();
  Await(refused, "the sign-in refused");
  EXPECT_FALSE(AuthController::Instance().IsLogined);
  Click("UIAntiAddictionHintView/confirm");
  AwaitClosed(views::UIAntiAddictionHintView);
  driver->Step(30);
  EXPECT_FALSE(AuthController::Instance().IsLogined);
}

}  // namespace
}  // namespace client
