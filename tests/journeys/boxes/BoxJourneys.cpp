#include "appcore/managers/progression/SignedinManager.h"
#include "client/screens/box/BoxTexts.h"
#include "client/ui/Views.h"
#include "common/core/time/TimeSpan.h"
#include "journeys/support/FightJourney.h"
#include "models/economy/drops/Box.h"
#include "models/fight/props/Buff.h"
#include "models/player/Player.h"
#include "views/Award.h"
#include "views/Box.h"
#include "views/Card.h"
#include "views/KoiActivity.h"
#include "views/Lobby.h"
#include "views/Settlement.h"
#include "views/Shop.h"
#include "views/Signedin.h"

namespace client {
namespace {

// Every fight that is won yields a chest of one kind. The server alone is patched: the client's tables stay shipped,
// so a Golden Chest takes two hours (two videos halve it down to the half hour at which a video opens it), and a
// Wooden one, whose wait the server cuts to 20 s, shows the server's time.
std::map<std::string, std::string> Dropping(const char* kind, int unlockSeconds = 0) {
  auto overrides = support::BriskFights();
  std::string patch = R"({"WoodenBox": {"Probability": 0}, "SilverBox": {"Probability": 0},
                          "GoldenBox": {"Probability": 0}, "MagicBox": {"Probability": 0}})";
  support::Patch(overrides, "BoxDefines/Boxes.json", patch);
  support::Patch(overrides, "BoxDefines/Boxes.json",
                 unlockSeconds > 0
                     ? Format(R"({{"{0}": {{"Probability": 100, "UnlockDuration": {1}}}}})", kind, unlockSeconds)
                     : Format(R"({{"{0}": {{"Probability": 100}}}})", kind));
  return overrides;
}

// A journey that closes the award view by its button.
template <class Base>
struct WithAwards : Base {
  using Base::Base;
  void Collect() {
    this->Click("UIAwardView/m_buttonText");
    this->AwaitClosed(views::UIAwardView);
  }
};

struct BoxJourney : WithAwards<support::FightJourney> {
  explicit BoxJourney(const std::map<std::string, std::string>& overrides = Dropping("GoldenBox"))
      : WithAwards(overrides) {}

  // Wins a casual fight, and goes back to the lobby from its results, with the chest that it gave.
  void WinABox(bool looksAtTheBar = false) {
    const int32_t held = MyRecord().Boxes.Count();
    StartMatch("Map_Fun_Solo");
    ClearBoard();
    Click("UISoloModeMVPSettlementView/continue");
    Click("UITakePVPDropPointView/continue");
    AwaitView(views::UIFunModePersonalFightResultView);
    if (looksAtTheBar) {
      Open("UIFunModePersonalFightResultView/boxes", views::UIBoxView);  // the results' line of chests held
      Shut(views::UIBoxView);
    }
    Click("UIFunModePersonalFightResultView/lobby");
    AwaitClosed(views::UIFunModePersonalFightResultView);
    if (held == 0 && m_firstWin) {
      AwaitNode("UISubsystemUnlockHintView/_other");  // the first match unlocks a feature
      Shut(views::UISubsystemUnlockHintView);
      m_firstWin = false;
    }
    Await([&] { return MyRecord().Boxes.Count() == held + 1; }, "the fight's chest");
  }

  bool m_firstWin = true;

  // The newest chest sits in the first slot.
  static Box& Newest() { return *std::prev(MyRecord().Boxes.end())->second; }

  void WatchAd(const std::string& button) {
    driver->Advance(10.5);  // one video in ten seconds
    Click("UIOpenBoxView/" + button);
  }

  // A chest's fragments show in a view of their own, any other award in the award view.
  void AwaitPrize() {
    Await(
        [] {
          return UIViewManager::ViewIsShow(views::UIAwardView) || UIViewManager::ViewIsShow(views::UIFragmentAwardView);
        },
        "the chest's award");
  }
  void CollectPrize() {
    if (UIViewManager::ViewIsShow(views::UIFragmentAwardView)) return Shut(views::UIFragmentAwardView);
    Collect();
  }

  void StartUnlocking() {
    Open("UIBoxView/slot0/state", views::UIOpenBoxView);
    Click("UIOpenBoxView/unlock");
    AwaitToast(Language::StartUnlock());
  }
};

TEST_F(BoxJourney, AFightsChestIsUnlockedHalvedTwiceAndOpenedByVideos) {
  Play();
  WinABox(true);
  Open("UILobbyView/boxes", views::UIBoxView);
  StartUnlocking();
  for (const int64_t halved : {3600, 1800}) {
    AwaitNode("UIOpenBoxView/adHalf");
    WatchAd("adHalf");
    Await([&] { return Newest().RemainingUnlockTime() <= halved; }, "half the wait");
  }
  AwaitNode("UIOpenBoxView/adOpen");
  Photograph("UIOpenBoxView-byAd");
  WatchAd("adOpen");
  AwaitPrize();
  Await([] { return MyRecord().Boxes.Count() == 0; }, "the chest opened");
  CollectPrize();
}

TEST_F(BoxJourney, AChestIsOpenedAtOnceForTheQuotedPrice) {
  Play();
  WinABox();
  Open("UILobbyView/boxes", views::UIBoxView);
  const int32_t diamonds = MyRecord().Diamond();
  StartUnlocking();
  Click(MyRecord().IsValidVip() ? "UIOpenBoxView/openNowVip" : "UIOpenBoxView/openNow");  // a newcomer has a week's VIP
  Answer();
  AwaitPrize();
  Await([&] { return MyRecord().Diamond() == diamonds - 12; }, "two hours' price at ten minutes a diamond");
  EXPECT_EQ(MyRecord().Boxes.Count(), 0);
  CollectPrize();
}

TEST_F(BoxJourney, ALockedChestIsThrownAwayForItsCost) {
  Play();
  WinABox();
  Open("UILobbyView/boxes", views::UIBoxView);
  Open("UIBoxView/slot0/state", views::UIOpenBoxView);
  const int32_t coins = MyRecord().Coin();
  Click("UIOpenBoxView/destroy");
  Answer();
  AwaitToast(Language::DestroyBoxSuccess());
  AwaitClosed(views::UIOpenBoxView);
  Await([&] { return MyRecord().Boxes.Count() == 0 && MyRecord().Coin() == coins - 20; },
        "the chest thrown away for its cost");
  EXPECT_FALSE(driver->Find("UIBoxView/slot0/state"));
}

struct QuickBoxJourney : BoxJourney {
  QuickBoxJourney() : BoxJourney(Dropping("WoodenBox", 20)) {}
};

TEST_F(QuickBoxJourney, TheBarShowsAChestReadyOnceItsTimeIsUp) {
  Play();
  WinABox();
  Open("UILobbyView/boxes", views::UIBoxView);
  StartUnlocking();
  Shut(views::UIOpenBoxView);
  AwaitText(Language::Unlocking(), "UIBoxView/slot0/m_labTitle");
  AwaitText(Language::Unlocked(), "UIBoxView/slot0/m_labTitle");
  AwaitText(Language::OpenNow(), "UIBoxView/slot0/m_labState");
  Photograph("UIBoxView-unlocked");
  Click("UIBoxView/slot0/state");
  AwaitPrize();
  Await([] { return MyRecord().Boxes.Count() == 0; }, "the chest opened");
}

struct SigninJourney : WithAwards<support::Journey> {
  SigninJourney() { Configure(R"({"ControlSwitches": {"SignInView": true}})"); }
};

// At entry the month's view opens and signs in for today; days missed earlier are made up, and the award for three
// days signed in, which that reaches, is taken at once.
TEST_F(SigninJourney, TheViewPopsUpSignsInMakesUpMissedDaysAndTakesAnAwardForDaysSignedIn) {
  Play();  // a newcomer's first entry brings no pop-ups
  // Two days before today to make up, which the account has seen: two days on, or the 3rd of the next month.
  const int32_t made = SignedinManager::Instance().Today(), days = SignedinManager::Instance().MaxDays();
  StepClock(TimeSpan::FromDays(made + 2 <= days ? 2 : days - made + 3));
  Exit();
  Play();
  AwaitView(views::UISignedinView);
  const int32_t today = SignedinManager::Instance().Today();
  ASSERT_GE(today, 3);
  Await([&] { return MyRecord().GetSignedinAwardState(today); }, "today's sign-in");
  Photograph("UISignedinView-today");

  int32_t page = (today - 1) / 7;  // the week of today
  for (const int32_t day : {today - 1, today - 2}) {
    if ((day - 1) / 7 < page) {
      Click("UISignedinView/previous");
      --page;
    }
    const int32_t signedIn = MyRecord().SignedinDays();
    Click(Format("UISignedinView/day{0}/makeUp", (day - 1) % 7));
    Answer();
    Await([&] { return MyRecord().SignedinDays() == signedIn + 1; }, "a missed day made up");
    AwaitView(views::UIAwardView);
    Collect();
  }
  AwaitNode("UISignedinView/acc0/glow");
  Click("UISignedinView/acc0");
  AwaitView(views::UIAwardView);
  Await([] { return MyRecord().GetAccSignedinAwardState(0); }, "the award for three days");
  Collect();
  Shut(views::UISignedinView);
  AwaitView(views::UIAwardView);  // what today gave, after its calendar
  Collect();
}

struct LuckyBagJourney : WithAwards<support::Journey> {
  // The day's offer lasts 25 s.
  LuckyBagJourney() : WithAwards({{"BuffDefines/Buffs.json", R"({"KoiBuff": {"Duration": 25}})"}}) {
    Configure(R"({"ControlSwitches": {"ForceShowKoi": true, "ShowKoiBtn": true}})");
  }
};

TEST_F(LuckyBagJourney, TheBagIsBoughtPopsUpShowsItsPrizeAndClosesWhenTheOfferEnds) {
  Play();  // the day's offer opens at the first entry, which brings no pop-ups
  Exit();
  Play();
  AwaitView(views::UIOneYuanKoiBagView);  // the offer, at entry
  AwaitText("Maple won 30 diamonds!", "UIOneYuanKoiBagView/m_Root");
  const int32_t diamonds = MyRecord().Diamond();
  Click("UIOneYuanKoiBagView/buy");
  AwaitView(views::UIKoiAwardView);
  Photograph("UIKoiAwardView-won");
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIOneYuanKoiBagView));
  const int32_t won = std::stoi(driver->Get<Label>("UIKoiAwardView/m_Amount").Text());
  Await([&] { return MyRecord().Diamond() == diamonds + won; }, "the prize paid");
  if (UIViewManager::ViewIsShow(views::UIShopResultView)) Shut(views::UIShopResultView);
  Click("UIKoiAwardView/ok");
  AwaitClosed(views::UIKoiAwardView);

  Open("UILobbyView/luckyBag", views::UIOneYuanKoiBagView);
  AwaitText(Format("{0} won {1} diamonds!", MyRecord().NickName(), won), "UIOneYuanKoiBagView/m_Root");
  AwaitClosed(views::UIOneYuanKoiBagView);  // when the offer's buff ends
  Await([] { return !MyRecord().Buffs.ContainsKey("KoiBuff"); }, "the offer's end");
}

}  // namespace
}  // namespace client
