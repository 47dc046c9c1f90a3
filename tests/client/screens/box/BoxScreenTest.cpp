#include <gmock/gmock.h>

#include "appcore/live/LiveController.h"
#include "appcore/managers/progression/GuideManager.h"
#include "client/screens/box/BoxTexts.h"
#include "client/ui/Views.h"
#include "client/ui/settings/PlayerSettings.h"
#include "common/timers/ServerTimestamp.h"
#include "engine/scene/Frame.h"
#include "models/general/EC.h"
#include "models/general/Misc.h"
#include "models/player/BoxHelper.h"
#include "models/player/Player.h"
#include "serialisation/economy/BoxMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Award.h"
#include "views/Box.h"
#include "views/Card.h"
#include "views/Guide.h"

namespace client {
namespace {

// The bar and the detail view over the player's boxes, as the server keeps them.
struct BoxScreen : support::ScreenTest {
  BoxScreen()
      : ScreenTest(New<Player>(), {{"Misc.json", R"({"BoxUnlockedOpenUnitDuration": 600, "OpenBoxByAdTime": 1800,
                                      "RemoveBoxCost": 20, "RemoveBoxCurrencyType": "Diamond"})"}}) {
    LiveController::Instance().ClientConfig.ControlSwitches["WatchAdBtn"] = true;
  }

  // A Wooden Chest takes 300 s, a Golden one 7200 s.
  Shared<Box> Hold(int64_t id, BoxState state = BoxState::Locked, int64_t remaining = 0,
                   const std::string& kind = "GoldenBox") {
    auto box = New<Box>();
    box->Id.Set(id);
    box->DefineName.Set(kind);
    if (state == BoxState::Unlocking) box->UnlockTimestamp.Set(ServerTimestamp::Instance().Now() + remaining);
    box->StoredState.Set(state);
    player->Boxes.Add(id, box);
    return box;
  }

  std::string SlotText(int slot, const char* part) const {
    return driver.Get<Label>(Format("UIBoxView/slot{0}/{1}", slot, part)).Text();
  }

  void OpenDetail(int slot, std::string_view button = "state") {
    Open(Format("UIBoxView/slot{0}/{1}", slot, button), views::UIOpenBoxView);
  }
};

TEST_F(BoxScreen, TheBarShowsTheNewestBoxesFirstAndTellsEverySlotThatOneUnlocks) {
  Hold(7);
  Hold(12);
  Hold(9, BoxState::Unlocking, 3725);
  Open(views::UIBoxView);
  Photograph("UIBoxView");

  EXPECT_EQ(SlotText(0, "m_labTitle"), "2h");  // a locked box tells how long it takes
  EXPECT_EQ(SlotText(0, "m_labTime"), Language::OtherBoxUnlocking());
  EXPECT_EQ(SlotText(1, "m_labTitle"), Language::Unlocking());
  EXPECT_THAT(SlotText(1, "m_labTime"), testing::StartsWith("1h2m"));
  EXPECT_TRUE(Showing("UIBoxView/slot1/openNow"));
  EXPECT_FALSE(Showing("UIBoxView/slot1/state"));
  EXPECT_EQ(SlotText(1, "m_CostCount"), "7");  // 3725 s at 600 s a diamond, rounded up
  EXPECT_EQ(SlotText(2, "m_labTime"), Language::OtherBoxUnlocking());
  EXPECT_FALSE(Showing("UIBoxView/slot3/state")) << "an empty slot";
  EXPECT_FALSE(Showing("UIBoxView/slot3/openNow"));
}

// Its countdown ending turns the box ready, and frees the others to unlock.
TEST_F(BoxScreen, TheBarRedrawsWhenACountdownEnds) {
  Hold(1);
  Hold(2, BoxState::Unlocking, 2, "WoodenBox");
  Open(views::UIBoxView);
  EXPECT_EQ(SlotText(1, "m_labTime"), Language::OtherBoxUnlocking());
  Pass(3000);
  EXPECT_EQ(SlotText(0, "m_labTitle"), Language::Unlocked());
  EXPECT_EQ(SlotText(0, "m_labState"), Language::OpenNow());
  EXPECT_TRUE(Showing("UIBoxView/slot0/state"));
  // One time on a card at a time: a locked box's title tells how long it takes, and nothing counts on a ready one.
  EXPECT_EQ(SlotText(1, "m_labTitle"), "2h");
  EXPECT_EQ(SlotText(1, "m_labTime"), "") << "no longer behind another";
  EXPECT_EQ(SlotText(0, "m_labTime"), "");
  Photograph("UIBoxView-ready");

  Click("UIBoxView/slot0/state");  // a ready box opens from the bar
  EXPECT_EQ(server.LastSent<OpenBoxReqMsg>().BoxId, 2);
  EXPECT_FALSE(server.LastSent<OpenBoxReqMsg>().ByAd);
  player->Boxes.Remove(2);
  Deliver(OpenBoxRspMsg{EC::Success, 2, "BoxAward_Coin_100", {}});
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIAwardView));
  EXPECT_FALSE(Showing("UIBoxView/slot1/state"));
}

// An unlocking box's time left changes at each second, on a timer, on the bar and in the detail view, and the frame
// loop sleeps in between.
TEST_F(BoxScreen, AnUnlockingBoxCountsDownOnceASecondAndLetsTheLoopSleep) {
  Hold(1, BoxState::Unlocking, 125, "WoodenBox");
  Open(views::UIBoxView);
  for (const char* time : {"UIBoxView/slot0/m_labTime", "UIOpenBoxView/m_labTime"}) {
    SCOPED_TRACE(time);
    if (std::string_view(time).starts_with("UIOpenBoxView")) OpenDetail(0, "openNow");
    Pass(500);
    int awake = 0;
    std::vector<std::string> shown;
    for (int frame = 0; frame < 180; ++frame) {
      driver.Step();
      awake += !engine::Frame::IsStill();
      const std::string text = driver.Get<Label>(time).Text();
      if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    EXPECT_LE(awake, 3) << "a frame at each second, at most";
    EXPECT_GE(shown.size(), 3u) << "it counts down";
  }
}

// A box that waits behind another can only be opened at once or thrown away; one alone can start unlocking.
TEST_F(BoxScreen, TheDetailViewOffersWhatTheBoxesStatesAllow) {
  Hold(1);
  Open(views::UIBoxView);
  OpenDetail(0);
  Photograph("UIOpenBoxView");
  EXPECT_TRUE(Showing("UIOpenBoxView/unlock"));
  EXPECT_TRUE(Showing("UIOpenBoxView/destroy"));
  EXPECT_FALSE(Showing("UIOpenBoxView/openNow"));
  EXPECT_FALSE(Showing("UIOpenBoxView/adHalf"));

  Click("UIOpenBoxView/unlock");
  EXPECT_EQ(server.LastSent<UnlockBoxReqMsg>().BoxId, 1);
  EXPECT_TRUE(IsWaiting());
  player->Boxes.Find(1)->Unlock();
  Deliver(UnlockBoxRspMsg{EC::Success, 1});
  EXPECT_FALSE(IsWaiting());
  EXPECT_EQ(toasts, std::vector{Language::StartUnlock()}) << "told once, by the bar";
  EXPECT_FALSE(Showing("UIOpenBoxView/unlock"));
  EXPECT_FALSE(Showing("UIOpenBoxView/destroy"));
  EXPECT_TRUE(Showing("UIOpenBoxView/openNow"));
  EXPECT_TRUE(Showing("UIOpenBoxView/adHalf")) << "7200 s is more than an ad opens";
  EXPECT_TRUE(Showing("UIOpenBoxView/countDown"));
  Photograph("UIOpenBoxView-unlocking");
  Shut(views::UIOpenBoxView);

  Hold(2);
  Open(views::UIBoxView);
  OpenDetail(0);
  EXPECT_FALSE(Showing("UIOpenBoxView/unlock"));
  EXPECT_TRUE(Showing("UIOpenBoxView/destroy"));
  EXPECT_TRUE(Showing("UIOpenBoxView/openNow"));
  EXPECT_EQ(driver.Get<Label>("UIOpenBoxView/m_labCost").Text(), "12");
}

// At the ad's limit the video opens the box; above it, the video halves the wait.
TEST_F(BoxScreen, AVideoOpensABoxAtTheLimitAndHalvesTheWaitAboveIt) {
  for (const auto& [remaining, halves] : {std::pair{1800, false}, {1803, true}}) {
    SCOPED_TRACE(remaining);
    player->Boxes.Clear();
    Hold(1, BoxState::Unlocking, remaining);
    Open(views::UIBoxView);
    OpenDetail(0, "openNow");
    EXPECT_EQ(Showing("UIOpenBoxView/adHalf"), halves);
    EXPECT_EQ(Showing("UIOpenBoxView/adOpen"), !halves);
    Shut(views::UIOpenBoxView);
  }
}

// The video pays after a frame; the view may have gone by then, when its box turned ready.
TEST_F(BoxScreen, AVideoThatPaysAfterTheViewClosedAsksForNothing) {
  Hold(1, BoxState::Unlocking, 100);
  Open(views::UIBoxView);
  OpenDetail(0, "openNow");
  server.ForgetSent();
  driver.Get<Button>("UIOpenBoxView/adOpen").Click();
  UIViewManager::HidView(views::UIOpenBoxView);
  Pass(1000);
  EXPECT_TRUE(server.Sent<OpenBoxReqMsg>().empty());

  Pass(10'000);  // one video in ten seconds
  OpenDetail(0, "openNow");
  Click("UIOpenBoxView/adOpen");
  Pass(100);
  EXPECT_TRUE(server.LastSent<OpenBoxReqMsg>().ByAd);
}

TEST_F(BoxScreen, DestroyingAsksWithThePointCurrencysNameAndTheBarToastsTheOutcome) {
  Hold(1);
  Open(views::UIBoxView);
  OpenDetail(0);
  Click("UIOpenBoxView/destroy");
  EXPECT_TRUE(Shows(Language::DestroyBoxConfirm("20", Language::PointCurrency())));
  Answer();
  EXPECT_EQ(server.LastSent<RemoveBoxReqMsg>().BoxId, 1);
  player->Boxes.Remove(1);
  Deliver(RemoveBoxRspMsg{EC::Success, 1});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIOpenBoxView));
  EXPECT_EQ(toasts, std::vector{Language::DestroyBoxSuccess()});
  EXPECT_FALSE(Showing("UIBoxView/slot0/state"));
}

// What a box's request brings is told once, by the request: an answer that no request waits for, as when one comes
// twice, shows and toasts nothing.
TEST_F(BoxScreen, ABoxsOutcomeIsToldOnceByItsRequest) {
  int32_t shown = 0;
  Object owner;
  UIViewManager::OnOpenView.Add(&owner, [&](const std::string& name, UIBaseView&) { shown += name == "UIAwardView"; });
  Hold(1, BoxState::Unlocking, 1);
  Hold(2);
  Open(views::UIBoxView);
  Pass(2000);
  Click("UIBoxView/slot1/state");
  player->Boxes.Remove(1);
  Deliver(OpenBoxRspMsg{EC::Success, 1, "BoxAward_Coin_100", {}});
  Deliver(OpenBoxRspMsg{EC::Success, 1, "BoxAward_Coin_100", {}});
  Settle();
  EXPECT_EQ(shown, 1);
  UIViewManager::HidView(views::UIAwardView);
  Settle();

  OpenDetail(0);
  Click("UIOpenBoxView/unlock");
  player->Boxes.Find(2)->Unlock();
  Deliver(UnlockBoxRspMsg{EC::Success, 2});
  Deliver(UnlockBoxRspMsg{EC::Success, 2});
  EXPECT_EQ(toasts, std::vector{Language::StartUnlock()});
  Deliver(RemoveBoxRspMsg{EC::Success, 2});
  EXPECT_EQ(toasts, std::vector{Language::StartUnlock()});
}

// Fragments have a view of their own, which counts them by card.
TEST_F(BoxScreen, AChestOfFragmentsShowsThemInTheFragmentsView) {
  Hold(1, BoxState::Unlocking, 1);
  Open(views::UIBoxView);
  Pass(2000);
  Click("UIBoxView/slot0/state");
  player->Boxes.Remove(1);
  Deliver(OpenBoxRspMsg{EC::Success, 1, "BoxAward_NormalPieces_2", {"ChongLieFragment", "ChongLieFragment"}});
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIFragmentAwardView));
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIAwardView));
}

// An award that this client does not know is logged; the bar goes on without an award view.
TEST_F(BoxScreen, AnOpenedBoxsUnknownAwardIsLoggedAndPassedOver) {
  Hold(1, BoxState::Unlocking, 1);
  Open(views::UIBoxView);
  Pass(2000);
  Click("UIBoxView/slot0/state");
  player->Boxes.Remove(1);
  Deliver(OpenBoxRspMsg{EC::Success, 1, "NoSuchAward", {}});
  EXPECT_FALSE(IsWaiting());
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIAwardView));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("gave an award that has no define")));
}

// A VIP's free opening is quoted as free and opens without a question; once they are spent the plain price is asked.
TEST_F(BoxScreen, AVipsFreeOpeningOpensWithoutAskingAndThenThePriceIsAsked) {
  player->VipExpiredTimestamp.Set(ServerTimestamp::Instance().Now() + 3600);
  player->VipFreeOpenBoxTimes.Set(1);
  Hold(1, BoxState::Unlocking, 600);
  Open(views::UIBoxView);
  OpenDetail(0, "openNow");
  EXPECT_FALSE(Showing("UIOpenBoxView/openNow")) << "a VIP opens by the VIP button";
  EXPECT_EQ(driver.Get<Label>("UIOpenBoxView/m_labVIPPrice").Text(), Language::Free());
  EXPECT_EQ(driver.Get<Label>("UIOpenBoxView/m_labVIPDiscount").Text(), Language::VIPPrivilege());
  Photograph("UIOpenBoxView-free");
  Click("UIOpenBoxView/openNowVip");
  EXPECT_EQ(server.LastSent<OpenBoxReqMsg>().BoxId, 1);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIOpenBoxView));
  Deliver(OpenBoxRspMsg{EC::InvalidOperation, 1, {}, {}});  // a refusal is toasted wherever the player is
  EXPECT_EQ(toasts, std::vector{EC::ToString(EC::InvalidOperation)});
  EXPECT_FALSE(IsWaiting());

  player->VipFreeOpenBoxTimes.Set(0);
  OpenDetail(0, "openNow");
  server.ForgetSent();
  Click("UIOpenBoxView/openNowVip");
  EXPECT_TRUE(Shows(Language::OpenBoxNowConfirm("1", Language::Diamond())));
  EXPECT_TRUE(server.Sent<OpenBoxReqMsg>().empty());
  Answer("m_cancel");
}

// The second level's saving: nine tenths of 12 diamonds are quoted as 11. Once the membership has lapsed the saving
// still shows, but the plain price is asked.
TEST_F(BoxScreen, AVipIsQuotedTheSavingOfHisLevelAndALapsedOneThePlainPrice) {
  player->VipExpiredTimestamp.Set(ServerTimestamp::Instance().Now() + 3600);
  player->VipGrowth.Set(100);
  Hold(1, BoxState::Unlocking, 7200);
  Open(views::UIBoxView);
  OpenDetail(0, "openNow");
  EXPECT_EQ(driver.Get<Label>("UIOpenBoxView/m_labVIPDiscount").Text(), Language::VIPDiscount("9"));
  EXPECT_EQ(driver.Get<Label>("UIOpenBoxView/m_labVIPPrice").Text(), "11");
  Photograph("UIOpenBoxView-saving");
  Click("UIOpenBoxView/openNowVip");
  EXPECT_TRUE(Shows(Language::OpenBoxNowConfirm("11", Language::Diamond())));
  Answer("m_cancel");
  Shut(views::UIOpenBoxView);

  player->VipExpiredTimestamp.Set(ServerTimestamp::Instance().Now() - 60);
  OpenDetail(0, "openNow");
  EXPECT_EQ(driver.Get<Label>("UIOpenBoxView/m_labVIPDiscount").Text(), Language::VIPDiscount("9"));
  Click("UIOpenBoxView/openNow");
  EXPECT_TRUE(Shows(Language::OpenBoxNowConfirm("12", Language::Diamond())));
  Answer("m_cancel");
}

// A player who has finished the lobby's tour meets the chests' guide.
struct BoxGuideScreen : BoxScreen {
  BoxGuideScreen() {
    PlayerSettings::Add(PlayerSettings::Settings().GuideComplete, "Guide_Lobby");
    GuideManager::Instance().Init();
  }
  ~BoxGuideScreen() override { GuideManager::Instance().UnInit(); }

  static std::string Current() {
    const auto& step = GuideManager::Instance().CurrentStep();
    return step->IsEmpty() ? "" : Format("{0}:{1}", step->Name, step->StepIndex);
  }
  static bool Stored() { return PlayerSettings::Contains(PlayerSettings::Settings().GuideComplete, "Guide_Box"); }
};

// The first visit starts the guide; its second step points at the newest chest, and a tap on the chest both ends
// the guide and opens the chest. Done, it stays away, also when a chest starts unlocking.
TEST_F(BoxGuideScreen, TheGuideStartsOnTheFirstVisitPointsAtAChestAndStaysAwayOnceDone) {
  Hold(1);
  Open(views::UIBoxView);
  ASSERT_EQ(Current(), "Guide_Box:0");
  Photograph("UIGuideView-box");
  Click("UIGuideView/m_Mask");
  ASSERT_EQ(Current(), "Guide_Box:1");
  EXPECT_TRUE(Showing("UIGuideView/_btnSkip"));
  Photograph("UIGuideView-box-chest");
  driver.ClickAt(driver.Get("UIBoxView/slot0/state").WorldRect().Center());
  Settle();
  EXPECT_EQ(Current(), "");
  EXPECT_TRUE(Stored());
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIOpenBoxView)) << "the tap went through";

  Click("UIOpenBoxView/unlock");
  player->Boxes.Find(1)->Unlock();
  Deliver(UnlockBoxRspMsg{EC::Success, 1});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIGuideView));
  Shut(views::UIOpenBoxView);
  Shut(views::UIBoxView);
  Open(views::UIBoxView);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIGuideView));
}

// Skipped at its second step, the guide stays away.
TEST_F(BoxGuideScreen, ASkippedGuideStaysAway) {
  Open(views::UIBoxView);
  Click("UIGuideView/m_Mask");
  Click("UIGuideView/_btnSkip");
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIGuideView));
  EXPECT_TRUE(Stored());
  Shut(views::UIBoxView);
  Open(views::UIBoxView);
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIGuideView));
}

// Savings are tenths of the price, in single precision, rounded half to even.
TEST(BoxPrices, AVipSavingRoundsHalvesToEven) {
  for (const auto& [amount, price, saved] : {std::tuple{5, 5, 2}, {5, 7, 4}, {5, 1, 0}, {7, 15, 10}, {8, 15, 12}})
    EXPECT_EQ(BoxHelper::SavedPrice(amount, price), saved) << amount << " tenths of " << price;
}

}  // namespace
}  // namespace client
