#include <gmock/gmock.h>

#include "appcore/live/LiveController.h"
#include "client/ui/Views.h"
#include "common/timers/ServerTimestamp.h"
#include "engine/scene/Frame.h"
#include "models/account/PlayerStanding.h"
#include "models/fight/props/Buff.h"
#include "models/general/Misc.h"
#include "serialisation/account/ProfileMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Invite.h"
#include "views/Lobby.h"
#include "views/Mission.h"

namespace client {
namespace {

// The live switches that show the lobby's entries are on, as the shipped configuration has them.
struct LobbyScreen : support::ScreenTest {
  LobbyScreen() {
    for (const char* entry : {"ShareBtn", "ShowSurverBtn", "ShowGuideMissionView"})
      LiveController::Instance().ClientConfig.ControlSwitches[entry] = true;
  }
};

// The own head follows the record: a role put in use brings its head where the head came with the role before.
TEST_F(LobbyScreen, TheOwnHeadFollowsTheRecord) {
  standing->HeadIcon.Set("Head_Fox");
  Open(views::UILobbyView);
  const auto face = [this] {
    return driver.Get("UILobbyView/myHead").Find("systemHeadIcon")->GetComponent<Image>()->Sprite().Name;
  };
  EXPECT_EQ(face(), "Fox");
  standing->HeadIcon.Set("Head_Wolf");
  driver.Step();
  EXPECT_EQ(face(), "WolfHead");
  Photograph("UILobbyView-wolf");
}

// What the fox says lies where it covers nothing of the lobby, the season's missions least of all, in every shape of
// window.
TEST_F(LobbyScreen, TheFoxsSpeechCoversNothing) {
  LiveController::Instance().ClientConfig.AvatarTalks = {"Quick pairs make a combo."};  // the longest
  for (const auto& [width, height] : {std::pair{1333, 750}, {1024, 768}, {800, 450}, {2560, 1080}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    driver.Resize(width, height);
    Open(views::UILobbyView);
    const auto speech = [this] { return driver.Find("UILobbyView/m_BubbleHint/_bubbleTransform"); };
    for (int waited = 0; waited < 10000 && !speech(); waited += 100) Pass(100);  // till it speaks
    ASSERT_TRUE(speech());
    std::vector<std::string> covered = CoveredIn("UILobbyView", speech()->WorldRect());
    std::erase(covered, "_guideText");  // its own words
    EXPECT_THAT(covered, testing::IsEmpty()) << driver.Get<Label>("UILobbyView/m_BubbleHint/_guideText").Text();
    Photograph(Format("UILobbyView-speech-{0}x{1}", width, height));
    Pass(4100);  // till it is quiet again
  }
}

// The fox says a line every 9 s, for 4 s each time; with a single line, always that one.
TEST_F(LobbyScreen, TheFoxSpeaksEveryNineSecondsForFourSeconds) {
  LiveController::Instance().ClientConfig.AvatarTalks = {"Pairs!"};
  Open(views::UILobbyView);
  const auto speaks = [this] {
    const auto words = driver.Find("UILobbyView/m_BubbleHint/_guideText");
    return words && words->ActiveInHierarchy() && words->GetComponent<Label>()->Text() == "Pairs!";
  };
  int waited = 0;
  for (; waited < 10000 && !speaks(); waited += 50) Pass(50);
  ASSERT_TRUE(speaks());
  EXPECT_GE(waited, 8000) << "it spoke at once";
  int since = 0;  // it began within the last 50 ms
  for (const auto& [after, speaking] : {std::pair{3900, true}, {4100, false}, {8900, false}, {9050, true}}) {
    Pass(after - std::exchange(since, after));
    EXPECT_EQ(speaks(), speaking) << after << " ms after it began";
  }
}

// The captions of the gifts and offers, which stand out beside their buttons, keep off each other and off the button
// of looks beside them in every size of window, also when both offers show: "Daily visits" touched "Lucky Bag" at
// 1600x900, and "Lucky Bag" touched "Add phone" at 800x450.
TEST_F(LobbyScreen, TheOffersCaptionsKeepOffEachOther) {
  LiveController::Instance().ClientConfig.ControlSwitches["ShowKoiBtn"] = true;
  for (const auto& [width, height] : {std::pair{1333, 750}, {800, 450}, {1600, 900}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    driver.Resize(width, height);
    Open(views::UILobbyView);
    Pass(500);
    for (const Ref<Node>& offer : driver.Get("UILobbyView/offers").Children())
      if (offer->Name() == "vipFirstPay" || offer->Name() == "vipRenew") offer->SetActive(true);
    driver.Step(2);
    std::vector<std::pair<std::string, Rect>> captions;
    for (const auto& tag : driver.Get("UILobbyView/offers").GetComponentsInChildren<Label>()) {
      const Node& chip = *tag->GetNode().Parent();
      if (tag->GetNode().ActiveInHierarchy() && !tag->Text().empty() && chip.Parent()->GetComponent<Button>())
        captions.emplace_back(tag->Text(), chip.WorldRect());
    }
    EXPECT_GE(captions.size(), 9u);
    const Node& looks = driver.Get("UILobbyView/avatar");
    captions.emplace_back("the button of looks", looks.WorldRect());
    captions.emplace_back("its caption", looks.GetComponentInChildren<Label>()->GetNode().Parent()->WorldRect());
    for (size_t one = 0; one < captions.size(); ++one)
      for (size_t other = one + 1; other < captions.size(); ++other)
        EXPECT_FALSE(captions[one].second.Overlaps(captions[other].second))
            << captions[one].first << " and " << captions[other].first;
    Photograph(Format("UILobbyView-offers-{0}x{1}", width, height));
  }
}

// The badge and the toast name the same threshold: the tier of the score that opens ranked play.
TEST_F(LobbyScreen, ALockedRankedTileSaysWhatOpensIt) {
  standing->Score.Set(40);
  standing->MaxScore.Set(40);
  Open(views::UIChooseFightModeView);
  EXPECT_TRUE(Shows("Opens at the Clover tier", "UIChooseFightModeView/ranked"));
  Click("UIChooseFightModeView/ranked");
  EXPECT_THAT(toasts, testing::ElementsAre(testing::HasSubstr("the Clover tier, with 100 points")));
  EXPECT_THAT(server.SentNames(), testing::IsEmpty());
}

// Ranked play opens at its opening score itself: a point short of it, the tile is still locked.
TEST_F(LobbyScreen, TheRankedTileOpensAtExactlyItsOpeningScore) {
  const int32_t opening = Misc::Get()->ScoreOfMatchFight;
  for (const auto& [best, locked] : {std::pair{opening - 1, true}, {opening, false}}) {
    standing->Score.Set(best);
    standing->MaxScore.Set(best);
    Open(views::UIChooseFightModeView);
    EXPECT_EQ(driver.Get("UIChooseFightModeView/ranked").Get("locked").AsBool(), locked) << best;
    UIViewManager::HidView(views::UIChooseFightModeView);
    Settle();
  }
}

TEST_F(LobbyScreen, TheGrowthLadderShowsThePlayersScoreOnTheirStep) {
  struct Case {
    int32_t score;
    std::string shown;
  };
  for (const auto& [score, shown] : {Case{40, "40 of 100"}, {260, "260 of 500"}, {8000, "8,000"}}) {
    standing->Score.Set(score);
    Open(views::UIGrowView);
    std::vector<std::string> current;
    for (const auto& step : driver.Get("UIGrowView/m_ScoreItem").Children())
      if (step->Get("current").AsBool()) current.push_back(step->Find("m_labScore")->GetComponent<Label>()->Text());
    EXPECT_THAT(current, testing::ElementsAre(shown)) << score;
    Shut(views::UIGrowView);
  }
}

// The buttons of the lobby's gifts and events open what they name.
TEST_F(LobbyScreen, TheInviteAndDailyVisitButtonsOpenTheirViews) {
  Open(views::UILobbyView);
  Photograph(views::UILobbyView);
  for (const auto& [button, view] : {std::pair{"UILobbyView/share", views::UIShareView},
                                     std::pair{"UILobbyView/loginAward", views::UILoginAwardView}}) {
    Click(button);
    EXPECT_TRUE(UIViewManager::ViewIsShow(view)) << button;
    Photograph(view);
    UIViewManager::HidView(view);
    Settle();
  }
}

// A new button wears a dot until its first click, which the account's settings keep, once.
TEST_F(LobbyScreen, ANewButtonsDotGoesWithItsFirstClickForGood) {
  Open(views::UILobbyView);
  EXPECT_TRUE(Showing("UILobbyView/share/newInvite"));
  for (int click = 0; click < 2; ++click) {
    Click("UILobbyView/share");
    UIViewManager::HidView(views::UIShareView);
    Settle();
  }
  EXPECT_FALSE(Showing("UILobbyView/share/newInvite"));
  EXPECT_TRUE(Showing("UILobbyView/loginAward/newLoginAward"));
  EXPECT_EQ(std::ranges::count(server.SentNames(), "ModifySettingsReqMsg"), 1);
  EXPECT_THAT(server.LastSent<ModifySettingsReqMsg>().Settings, testing::HasSubstr("LobbyInvite"));
}

// A buff's time left changes at each second of the server's clock, on a timer, and the frame loop sleeps in between;
// its pill goes with it. The lobby opens halfway through a second, which the timer follows rather than the opening.
TEST_F(LobbyScreen, ABuffsTimeLeftTicksOnceASecondAndItsPillGoesWhenItRunsOut) {
  const auto buff = New<Buff>();
  buff->DefineName.Set("UnlimitPowerBuff");
  buff->ExpiredTimestamp.Set(ServerTimestamp::Instance().Now() + 4);
  standing->Buffs.Add("UnlimitPowerBuff", buff);
  Pass(500);
  Open(views::UILobbyView);
  Pass(500);
  const auto pills = [&] {
    auto shown = driver.Get("UILobbyView/m_ItemRoot").GetComponentsInChildren<Label>();
    std::erase_if(shown, [](const Ref<Label>& pill) { return !pill->ActiveSelf(); });
    return shown;
  };
  ASSERT_EQ(pills().size(), 1U);
  int awake = 0;
  std::vector<std::string> shown;
  for (int frame = 0; frame < 150; ++frame) {
    driver.Step();
    awake += !engine::Frame::IsStill();
    const std::string text = pills().at(0)->Text();
    // A frame in the millisecond when a second turns may come before the pill's timer, which counts whole milliseconds.
    if (ServerTimestamp::Instance().NowInMilliseconds() % 1000 != 0) {
      EXPECT_EQ(text, Format("{0}s", buff->RemainingTime()));
    }
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  }
  EXPECT_LE(awake, 4) << "a frame at each second, at most";
  EXPECT_GE(shown.size(), 2U) << "it counts down";
  Pass(2000);
  EXPECT_THAT(pills(), testing::IsEmpty());
}

}  // namespace
}  // namespace client
