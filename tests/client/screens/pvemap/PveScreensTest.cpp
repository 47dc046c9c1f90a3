#include <gmock/gmock.h>

#include "appcore/account/PlayerManager.h"
#include "appcore/fight/FightManager.h"
#include "appcore/live/LiveController.h"
#include "client/screens/pvemap/PVEMapTexts.h"
#include "client/screens/pvemap/UIPveLevelAwardPreviewView.h"
#include "client/screens/pvemap/UIStoryLineView.h"
#include "client/ui/Views.h"
#include "client/ui/settings/PlayerSettings.h"
#include "common/timers/ServerTimestamp.h"
#include "models/data/pve/ChapterCover.h"
#include "models/data/pve/PVEChapterManager.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "models/player/RevivePrice.h"
#include "serialisation/economy/ShopMessages.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/progression/AwardMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Award.h"
#include "views/PVEMap.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The screens around a level, for a player whose furthest level is the fifth (absolute index 4).
struct PveScreens : support::ScreenTest {
  PveScreens() { player->LastPVELevelName.Set("Orchard05"); }

  // With an expiry in seconds from now; 0 keeps for ever.
  void Hold(int64_t id, const std::string& props, int32_t count, int64_t expiresIn = 0) {
    const auto stack = New<PropsRecord>();
    stack->Id.Set(id);
    stack->DefineName.Set(props);
    stack->Count.Set(count);
    if (expiresIn != 0) stack->ExpiredTimestamp.Set(ServerTimestamp::Instance().Now() + expiresIn);
    player->PropsRecords.Add(id, stack);
  }

  void Preview(const std::string& levelName) {
    Open<UIPveLevelAwardPreviewView>().ShowLevel(*PVEChapterManager::Instance().GetLevelByName(levelName));
    Settle();
  }

  bool IsOn(std::string_view path) const { return driver.Get<Toggle>(path).IsOn(); }

  std::vector<std::vector<int64_t>> StartsSent() const {
    std::vector<std::vector<int64_t>> starts;
    for (const auto& start : server.Sent<StartFightReqMsg>()) starts.emplace_back(start.PassiveSkillProps);
    return starts;
  }

  // Taps through a story once it takes taps.
  void SkipStory() {
    driver.Advance(1);
    driver.Click("UIStoryLineView/skip");
    Settle();
  }
};

TEST_F(PveScreens, BoostersAreSwitchedOnAndOffAndOnlyHeldOnesAreSent) {
  Hold(7, "AddTimeProps", 2);
  Preview("Orchard03");
  EXPECT_TRUE(Showing("_normalStartGameBtn") && Showing("_normalStartGameBtnFinger"));  // no video on offer
  EXPECT_TRUE(driver.Shows("2", "AddTimeProps"));
  EXPECT_FALSE(Showing("AddTimeProps/_buyBtn"));
  EXPECT_TRUE(Showing("DecompressProps/_buyBtn"));

  for (int tap = 0; tap < 3; ++tap) driver.Click("AddTimeProps/_useBtn");
  EXPECT_TRUE(IsOn("AddTimeProps/_useBtn"));
  driver.Click("DecompressProps/_buyBtn");
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIBuyPvePassivePropsView));
  UIViewManager::HidView(views::UIBuyPvePassivePropsView);
  Settle();

  driver.Click("_normalStartGameBtn");
  EXPECT_THAT(StartsSent(), ElementsAre(ElementsAre(7)));
}

// A booster bought before a level says what it brought; the preview then offers it to switch on.
TEST_F(PveScreens, ABoosterBoughtBeforeALevelIsToasted) {
  Preview("Orchard03");
  driver.Click("DecompressProps/_buyBtn");
  Settle();
  driver.Click("UIBuyPvePassivePropsView/buy");
  const std::string goods = server.LastSent<BuyGoodsReqMsg>().DefineName;
  server.Deliver(BuyGoodsRspMsg{EC::PropsNotEnough, goods});
  ASSERT_EQ(toasts.size(), 1U);  // the refusal, alone
  toasts.clear();

  driver.Click("UIBuyPvePassivePropsView/buy");
  Hold(9, "DecompressProps", 1);
  server.Deliver(BuyGoodsRspMsg{EC::Success, server.LastSent<BuyGoodsReqMsg>().DefineName});
  EXPECT_THAT(toasts, ElementsAre(Language::PveBoosterBought("Light Load", 1)));
  UIViewManager::HidView(views::UIBuyPvePassivePropsView);
  Settle();
  EXPECT_FALSE(Showing("DecompressProps/_buyBtn"));
  driver.Click("DecompressProps/_useBtn");
  driver.Click("_normalStartGameBtn");
  EXPECT_THAT(StartsSent(), ElementsAre(ElementsAre(9)));
}

// Of each type, the stack that expires first goes along; a type held only as an expired stack is not offered at all.
TEST_F(PveScreens, EachTypeOffersTheStackThatExpiresFirst) {
  Hold(1, "AddTimeProps", 1);
  Hold(2, "AddTimeProps", 1, 2 * 86400);
  Hold(3, "AddTimeProps", 1, 90061);
  Hold(4, "DecompressProps", 1, -60);
  Preview("Orchard03");
  EXPECT_EQ(driver.Get("_propsList").ChildCount(), 2);  // and the one that the player lacks
  EXPECT_FALSE(driver.Find("DecompressProps"));

  driver.Click("AddTimeProps/_useBtn");
  driver.Click("_normalStartGameBtn");
  EXPECT_THAT(StartsSent(), ElementsAre(ElementsAre(3)));
}

// The video on offer has two seconds to itself; then the start shows, without its finger.
TEST_F(PveScreens, WithAVideoOnOfferTheStartWaits) {
  LiveController::Instance().ClientConfig.ControlSwitches["WatchAdBtn"] = true;
  Preview("Orchard03");
  EXPECT_FALSE(Showing("_normalStartGameBtn"));
  EXPECT_TRUE(Showing("_fixedAdPnl") != Showing("_randomPropsAdBtn"));
  driver.Advance(1.5);
  EXPECT_TRUE(Showing("_normalStartGameBtn"));
  EXPECT_FALSE(Showing("_normalStartGameBtnFinger"));

  Preview("Orchard05");  // a teaching level offers no video
  EXPECT_TRUE(Showing("_normalStartGameBtn") && Showing("_normalStartGameBtnFinger"));
  EXPECT_FALSE(Showing("_fixedAdPnl") || Showing("_randomPropsAdBtn"));
}

TEST_F(PveScreens, ATeachingLevelChoosesItsOwnBoosterAndSendsNone) {
  Hold(7, "AddTimeProps", 2);
  PlayerSettings::Settings().PlayedStoryLine.push_back("Story_Orchard05");
  Preview("Orchard05");
  EXPECT_TRUE(IsOn("AddTimeProps/_useBtn"));
  Photograph("UIPveLevelAwardPreviewView-teaching");
  driver.Click("AddTimeProps");
  EXPECT_THAT(toasts, ElementsAre(Language::ClickTeachingLevelPropsHint()));
  EXPECT_TRUE(IsOn("AddTimeProps/_useBtn"));  // never taken back by a tap

  driver.Click("_normalStartGameBtn");
  Settle();
  EXPECT_THAT(StartsSent(), ElementsAre(IsEmpty()));
}

// The story line was told while the preview closed under it: its start had nothing left to start with.
TEST_F(PveScreens, AStartThatWaitsForAStoryIsDroppedWhenThePreviewCloses) {
  Preview("Orchard01");
  driver.Click("_normalStartGameBtn");
  Settle();
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UIStoryLineView));
  UIViewManager::HidView(views::UIPveLevelAwardPreviewView);
  Settle();
  SkipStory();
  EXPECT_THAT(StartsSent(), IsEmpty());

  Preview("Orchard01");
  driver.Click("_normalStartGameBtn");  // the story has been told
  EXPECT_EQ(StartsSent().size(), 1U);
}

// No level of the table discounts a revive, so a VIP pays what anyone pays.
TEST_F(PveScreens, AVipLevelWithoutARevivePrivilegePaysInFull) {
  const std::string full = std::to_string(ReviveGoods()->Price);
  for (const bool isVip : {false, true}) {
    player->VipExpiredTimestamp.Set(isVip ? ServerTimestamp::Instance().Now() + 86400 : 0);
    Open(views::UIPVEBuyRebornDialogView);
    driver.Advance(2.5);
    EXPECT_TRUE(driver.Shows(full, "_buyRebornButton")) << isVip;
    EXPECT_EQ(driver.Get("_buyRebornButton").Get("discount").AsText(), "") << isVip;
    EXPECT_EQ(Showing("_buyVipButton"), !isVip);
    if (!isVip) {
      EXPECT_TRUE(driver.Shows(full, "_buyVipButton"));
    }
    UIViewManager::HidView(views::UIPVEBuyRebornDialogView);
    Settle();
  }
}

// A table whose first VIP level takes three tenths off a revive.
struct DiscountedRevive : support::ScreenTest {
  DiscountedRevive()
      : ScreenTest(New<Player>(), {{"VipLevelTable.json", R"([{"Level": 1, "BasePrivileges": [
          {"Type": "BuyRebornSave", "IsValid": true, "Level": 1, "Amount": 7}]}, {"ThresholdGrowth": 100, "Level": 2}])"}}) {
  }
};

// A VIP pays the discounted price and is told so; anyone else pays in full, and is shown what a VIP would pay.
TEST_F(DiscountedRevive, AVipPaysSevenTenthsAndOthersAreShownThatPrice) {
  const int32_t full = ReviveGoods()->Price, discounted = full * 7 / 10;
  for (const bool isVip : {false, true}) {
    player->VipExpiredTimestamp.Set(isVip ? ServerTimestamp::Instance().Now() + 86400 : 0);
    Open(views::UIPVEBuyRebornDialogView);
    driver.Advance(2.5);
    EXPECT_TRUE(driver.Shows(std::to_string(isVip ? discounted : full), "_buyRebornButton")) << isVip;
    EXPECT_EQ(driver.Get("_buyRebornButton").Get("discount").AsText(), isVip ? "VIP pays 70%" : "") << isVip;
    EXPECT_EQ(Showing("_buyVipButton"), !isVip);
    if (!isVip) {
      EXPECT_TRUE(driver.Shows(std::to_string(discounted), "_buyVipButton"));
      EXPECT_EQ(driver.Get("_buyVipButton").Get("discount").AsText(), "VIP pays 70%");
    }
    UIViewManager::HidView(views::UIPVEBuyRebornDialogView);
    Settle();
  }
}

TEST_F(PveScreens, TheLessonsAreThoseOfTheLevelsReachedAndTheFirstIsShown) {
  Open(views::UIPVEGuideView);
  std::vector<std::string> tabs;
  for (const auto& tab : driver.Get("m_Root").Children())
    tabs.push_back(tab->Get("text").AsText() + (tab->Get("checked").AsBool() ? " (on)" : ""));
  EXPECT_THAT(tabs, ElementsAre("Tile (on)", "Boulder", "Hidden tile"));
  EXPECT_FALSE(Showing("m_empty"));
  const std::string first = driver.Get("m_Img").Get("sprite").AsText();
  driver.ClickText("Boulder");
  EXPECT_NE(driver.Get("m_Img").Get("sprite").AsText(), first);
}

TEST_F(PveScreens, TheAlbumTurnsWithinItsBookAndShowsEachCover) {
  for (const auto& [cover, progress] : {std::pair{"Cover_Orchard", 1}, {"Cover_Lagoon", 0}, {"Cover_Peak", 3}}) {
    const auto record = New<ChapterCover>();
    record->DefineName.Set(cover);
    record->Progress.Set(progress);
    record->MaxProgress.Set(3);
    record->State.Set(progress == 3 ? ChapterCoverState::Finished : ChapterCoverState::Unfinished);
    player->ChapterCovers.Add(cover, record);
  }
  Open(views::UICollectImageView);
  EXPECT_FALSE(Showing("m_btnPre") || Showing("m_pnlAward"));

  std::vector<std::string> pages;
  for (int turn = 0; turn < 5; ++turn) {
    driver.Click("m_btnNext");
    Settle();
    pages.push_back(driver.Get<Label>("m_labChapter").Text() +
                    (Showing("m_pnlAward") ? " " + driver.Get<Label>("m_labProcess").Text() : ""));
  }
  EXPECT_THAT(pages,
              ElementsAre("Sunny Orchard 1/3", "Coral Lagoon", "Coral Lagoon 0/3", "Frosty Peak", "Frosty Peak 3/3"));
  EXPECT_FALSE(Showing("m_btnNext"));
  EXPECT_TRUE(Showing("m_Effect"));  // the last cover's award waits
  EXPECT_TRUE(Showing("m_btnPre"));
}

// The award of an unfinished cover, or of one already taken, is only shown; a finished cover's is asked for, and shown
// as given once the server has given it.
TEST_F(PveScreens, OnlyAFinishedCoversButtonAsksForItsAward) {
  const auto cover = New<ChapterCover>();
  cover->DefineName.Set("Cover_Orchard");
  cover->MaxProgress.Set(3);
  player->ChapterCovers.Add("Cover_Orchard", cover);
  Open(views::UICollectImageView);
  Click("UICollectImageView/m_btnNext");
  const auto shownAs = [&](const std::string& title) {
    return UIViewManager::ViewIsShow(views::UIAwardView) && Shows(title, views::UIAwardView) &&
           Shows("500", views::UIAwardView) && Shows("20", views::UIAwardView);
  };
  const auto closeAward = [&] {
    UIViewManager::HidView(views::UIAwardView);
    Settle();
  };

  for (const auto state : {ChapterCoverState::Unfinished, ChapterCoverState::Taken}) {
    cover->State.Set(state);
    Click("UICollectImageView/award");
    EXPECT_TRUE(shownAs(Language::AwardPreview())) << static_cast<int>(state);
    closeAward();
  }
  EXPECT_THAT(server.Sent<TakeChapterCoverAwardReqMsg>(), IsEmpty());

  cover->State.Set(ChapterCoverState::Finished);
  Click("UICollectImageView/award");
  EXPECT_EQ(server.LastSent<TakeChapterCoverAwardReqMsg>().DefineName, "Cover_Orchard");
  EXPECT_TRUE(IsWaiting());
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIAwardView)) << "no preview of an award that is asked for";
  Deliver(TakeChapterCoverAwardRspMsg{EC::InvalidOperation, "Cover_Orchard"});
  EXPECT_FALSE(IsWaiting());
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::InvalidOperation)));
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIAwardView));

  Click("UICollectImageView/award");
  Deliver(TakeChapterCoverAwardRspMsg{EC::Success, "Cover_Orchard"});
  Settle();
  EXPECT_FALSE(IsWaiting());
  EXPECT_TRUE(shownAs(Language::GetAward()));
  EXPECT_EQ(server.Sent<TakeChapterCoverAwardReqMsg>().size(), 2U);
}

TEST_F(PveScreens, TheLevelPanelFollowsTheChosenSection) {
  player->HeadIcon.Set("Head_Wolf");  // the avatar is the own head
  Open(views::UIChoosePVEMapView);
  Photograph("UIChoosePVEMapView-avatar");
  driver.Click("section0");
  Settle();
  EXPECT_TRUE(Showing("_UiChoosePveLevel"));
  EXPECT_TRUE(driver.Shows("3", "_UiChoosePveLevel"));

  driver.Click("section3/avatar");  // the avatar stands on the furthest level's section, which takes the panel over
  Settle();
  EXPECT_TRUE(Showing("_UiChoosePveLevel") && driver.Shows("7", "_UiChoosePveLevel"));
  EXPECT_FALSE(driver.Get("section0").Get("chosen").AsBool());
  EXPECT_TRUE(driver.Get("section3").Get("chosen").AsBool());

  driver.Click("section7");  // locked
  Settle();
  EXPECT_THAT(toasts, ElementsAre(Language::LevelNotUnlock()));
  EXPECT_TRUE(Showing("_UiChoosePveLevel") && driver.Get("section3").Get("chosen").AsBool());

  driver.Click("closeLevels");
  Settle();
  EXPECT_FALSE(Showing("_UiChoosePveLevel"));
  EXPECT_FALSE(driver.Get("section3").Get("chosen").AsBool());

  for (const auto letGo : {+[](Driver& map) { map.Click("section3"); },  // the same section again
                           +[](Driver& map) {
                             map.ClickAt({0, 160});
                           }}) {  // the map beside the sections
    driver.Click("section3");
    Settle();
    ASSERT_TRUE(Showing("_UiChoosePveLevel"));
    letGo(driver);
    Settle();
    EXPECT_FALSE(Showing("_UiChoosePveLevel"));
    EXPECT_FALSE(driver.Get("section3").Get("chosen").AsBool());
  }
}

// The pointer stands between the chosen section and its panel, that far from the section, and goes with the section
// where it moves; it hangs from its corner that faces the middle of the screen.
TEST_F(PveScreens, ThePointerFollowsTheChosenSection) {
  Open(views::UIChoosePVEMapView);
  Click("section0");
  ASSERT_TRUE(Showing("_UiChoosePveLevel"));
  Node& section = driver.Get("section0");
  const Node& panel = driver.Get("_UiChoosePveLevel");
  const Node& pointer = driver.Get("pointer");
  for (const Vec2 to : {Vec2{-300, 100}, Vec2{250, -40}}) {
    section.SetPosition(to);
    driver.Step();
    const Vec2 expected = to + (panel.Position() - to).Normalized() * 104;
    EXPECT_LT((pointer.Position() - expected).Length(), 0.5F) << to.x;
    EXPECT_EQ(pointer.Pivot(), (Vec2{to.x > 0 ? 1.0F : 0.0F, to.y > 0 ? 1.0F : 0.0F})) << to.x;
  }
}

// A story whose first line has a picture and whose second has none.
struct PictureStory : support::ScreenTest {
  PictureStory()
      : ScreenTest(New<Player>(), {{"StoryLines.json", R"({"Story_Picture": {"Snippets": [
          {"BigImageAtlas": "SpriteAtlas/Adventure", "BigImage": "Hedgehog", "Speech": "Look at this."},
          {"Speech": "And now at nothing."}]}})"}}) {}
};

TEST_F(PictureStory, ALineWithoutAPictureTakesTheLastOneAway) {
  UIStoryLineView::Play("Story_Picture", [] {});
  Settle();
  driver.Advance(1);  // until it takes taps, and the first line is told
  ASSERT_TRUE(driver.Shows("Look at this.", views::UIStoryLineView));
  const Ref<Node> picture = driver.Find("UIStoryLineView/_storyLineBgp");
  ASSERT_TRUE(picture);

  driver.Click("UIStoryLineView/next");
  driver.Advance(1);
  ASSERT_TRUE(driver.Shows("And now at nothing.", views::UIStoryLineView));
  EXPECT_FALSE(picture->ActiveInHierarchy());
}

// The tap that brought a story up tells none of it: until its opening delay is over, a tap on the card, on the skip or
// on the auto-play changes nothing that the story shows. Then the skip is taken.
TEST_F(PictureStory, ItTakesNoTapDuringItsOpeningDelay) {
  const auto tellTapping = [&](const char* control) {
    PlayerSettings::Settings().PlayedStoryLine.clear();
    UIStoryLineView::Play("Story_Picture", [] {});
    driver.Advance(0.2);
    if (control) {
      driver.Click(control);
    } else {
      driver.Step(2);  // as long as a click takes
    }
    driver.Advance(0.2);  // still within its half second
    const Ref<UIBaseView> view = UIViewManager::GetView(views::UIStoryLineView);
    auto shown =
        view && UIViewManager::ViewIsShow(views::UIStoryLineView) ? Look(*view) : std::vector<std::string>{"closed"};
    driver.Advance(0.5);
    if (UIViewManager::ViewIsShow(views::UIStoryLineView)) driver.Click("UIStoryLineView/skip");
    Settle();
    EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIStoryLineView)) << "skipped once it takes taps";
    return shown;
  };
  const auto untouched = tellTapping(nullptr);
  for (const char* control : {"UIStoryLineView/next", "UIStoryLineView/skip", "UIStoryLineView/_autoSpeakBtn"})
    EXPECT_EQ(tellTapping(control), untouched) << control;
}

}  // namespace
}  // namespace client
