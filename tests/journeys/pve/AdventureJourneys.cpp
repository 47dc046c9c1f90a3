/*
 * Walks through the adventure map and the dialogs around it: choosing a level, buying and
 * switching on props, browsing chapters, help and album, and retrying a lost level. Every test
 * begins in SetUp, which starts play and opens the map, then alternates clicks with waits for the
 * view, text or node that should follow, and checks or photographs the outcome. The checks look at
 * what the driver finds on screen and at the models behind it. Some tests write straight to shared
 * singletons to reach a state quickly, and those writes must come before the clicks that depend on
 * them.
 */
#include "appcore/fight/FightManager.h"
#include "appcore/live/LiveController.h"
#include "client/screens/pvemap/PVEMapTexts.h"
#include "client/screens/pvemap/PveResultViews.h"
#include "client/screens/pvemap/UIPveLevelAwardPreviewView.h"
#include "client/ui/settings/PlayerSettings.h"
#include "client/ui/text/Language.h"
#include "client/widgets/player/PlayerWidget.h"
#include "journeys/support/Journey.h"
#include "models/data/pve/PVEChapterManager.h"
#include "models/player/Player.h"
#include "views/Award.h"
#include "views/Fight.h"
#include "views/PVEMap.h"

namespace client {
namespace {

class AdventureJourney : public support::Journey {
 protected:
  void SetUp() override {
    Play();
    Open(views::UIChoosePVEMapView);
  }

  // Clicks, and photographs the view that opens.
  void Visit(std::string_view button, const std::string& view) {
    Open(button, view);
    Photograph(view);
  }

  // On the wide window and on a 4:3 one.
  void PhotographBoth(const std::string& name) {
    Photograph(name);
    driver->Resize(1024, 768);
    Photograph(name + "-4by3");
    // Puts the wide window back, since the later clicks and pictures of the same test run on
    // whatever size is left here.
    driver->Resize(1280, 720);
  }

  // Frames drawn once the screen has been left alone for a while.
  int DrawnWhenLeftAlone() {
    // The wait lets animations run out, and the first, short count is thrown away so that a late
    // redraw is not charged to the thirty frames that are returned. A result of 0 means that
    // nothing was redrawn in those thirty.
    driver->Advance(5);
    driver->CountDrawnFrames(3);
    return driver->CountDrawnFrames(30);
  }
};

TEST_F(AdventureJourney, ALevelIsPickedPreviewedAndStartedWithProps) {
  Click("section3");
  AwaitToast(Language::LevelNotUnlock());
  driver->Advance(3);  // the toast goes
  Click("section0");
  driver->Advance(0.5);
  PhotographBoth(views::UIChoosePVEMapView);
  driver->ClickText("1", "_UiChoosePveLevel");
  AwaitView(views::UIPveLevelAwardPreviewView);

  Click("DecompressProps/_buyBtn");
  AwaitView(views::UIBuyPvePassivePropsView);
  Photograph(views::UIBuyPvePassivePropsView);
  Click("UIBuyPvePassivePropsView/buy");
  // Waits for the player's record and not for the view, so the dialog is shut and the prop
  // switched on only after the purchase has arrived.
  Await([] { return static_cast<bool>(MyRecord().GetPropsRecord("DecompressProps")); }, "the purchase");
  Shut(views::UIBuyPvePassivePropsView);
  Click("DecompressProps/_useBtn");
  Click("AddTimeProps/_useBtn");
  AwaitNode("_normalStartGameBtn");
  // Both are checked together, because switching on the second prop must not switch off the first.
  EXPECT_TRUE(driver->Get("DecompressProps/_useBtn").Get("checked").AsBool() &&
              driver->Get("AddTimeProps/_useBtn").Get("checked").AsBool());
  PhotographBoth(views::UIPveLevelAwardPreviewView);

  // Read before the start, so that the price shows as a difference: with 10 before, 7 must be left
  // after.
  const int32_t power = MyRecord().Power();
  Click("_normalStartGameBtn");
  AwaitText("ripened overnight.");
  Photograph(views::UIStoryLineView);
  // The map stays open under the story, so its player counters could end up beneath the story's
  // buttons.
  const Rect controls = driver->Get("UIStoryLineView/controls").WorldRect();
  for (const auto& counter : driver->Get("UIChoosePVEMapView").GetComponentsInChildren<PlayerWidget>())
    EXPECT_FALSE(controls.Overlaps(counter->GetNode().WorldRect())) << counter->GetNode().Name();
  Click("UIStoryLineView/skip");
  AwaitView(views::UILinePVEFightV2View);
  EXPECT_EQ(FightManager::Instance().Controller()->Map()->Name, "Map_Orchard01");
  EXPECT_EQ(MyRecord().Power(), power - 3);
  EXPECT_EQ(MyRecord().GetPropsRecord("AddTimeProps")->Count(), 1);
  // The one just bought was used by the start, and a used-up prop leaves no record at all, not one
  // with a count of zero.
  EXPECT_FALSE(MyRecord().GetPropsRecord("DecompressProps"));
  EXPECT_THAT(PlayerSettings::Settings().PlayedStoryLine, testing::ElementsAre("Story_OrchardWelcome"));
}

// The avatar on its section, the furthest level's ring, the pointer at the chosen section and the finger at the start
// button all come to rest.
TEST_F(AdventureJourney, TheMapWithItsLevelsAndTheirPreviewSettleWhenLeftAloneAndStirOnInput) {
  Click("section0");
  EXPECT_EQ(DrawnWhenLeftAlone(), 0);
  Photograph("UIChoosePVEMapView-still");
  driver->MoveTo({0, 0});
  // The counterpart of the zero above: a screen that never draws again would pass the first check,
  // so a pointer move must wake more than 20 of 30 frames.
  EXPECT_GT(driver->CountDrawnFrames(30), 20);

  LiveController::Instance().ClientConfig.ControlSwitches["WatchAdBtn"] = false;  // so the finger shows
  driver->ClickText("1", "_UiChoosePveLevel");
  AwaitView(views::UIPveLevelAwardPreviewView);
  EXPECT_TRUE(driver->Find("_normalStartGameBtnFinger"));
  EXPECT_EQ(DrawnWhenLeftAlone(), 0);
  Photograph("UIPveLevelAwardPreviewView-still");
}

TEST_F(AdventureJourney, TheMapLeadsToItsChaptersHelpAndAlbum) {
  Click("m_btnNext");
  AwaitToast(Language::LevelNotUnlock());
  MyRecord().LastPVELevelName.Set("Peak04");  // on this side only, to see every chapter
  Click("m_btnNext");
  EXPECT_TRUE(driver->Shows("Coral Lagoon"));
  driver->Advance(3);
  Photograph("UIChoosePVEMapView.Lagoon");
  Visit("chapters", views::UIChoosePVEChapterView);
  driver->ClickText("Frosty Peak");
  AwaitClosed(views::UIChoosePVEChapterView);
  EXPECT_TRUE(driver->Shows("4-7"));
  Photograph("UIChoosePVEMapView.Peak");

  Visit("help", views::UIPVEHelpView);
  Shut(views::UIPVEHelpView);
  Visit("guide", views::UIPVEGuideView);
  driver->ClickText("Boulder", views::UIPVEGuideView);
  PhotographBoth("UIPVEGuideView.Boulder");
  Shut(views::UIPVEGuideView);
  Visit("album", views::UICollectImageStartView);
  Visit("UICollectImageStartView/open", views::UICollectImageView);
  PhotographBoth(views::UICollectImageView);
  Click("UICollectImageView/m_btnNext");
  AwaitText("0/3");
  PhotographBoth("UICollectImageView.Cover");
  Click("UICollectImageView/award");
  AwaitView(views::UIAwardView);
}

TEST_F(AdventureJourney, ALostLevelOffersARetryWithAHint) {
  Open(views::UIPVEBuyRebornDialogView);
  AwaitNode("giveUp");
  EXPECT_TRUE(driver->Shows("+30"));
  Photograph(views::UIPVEBuyRebornDialogView);
  UIViewManager::HidView(views::UIPVEBuyRebornDialogView);

  // No level is played here, so the test sets this shared flag itself before the retry opens the
  // preview that shows the hint.
  UIPveLevelAwardPreviewView::ShowUsePropsBobbleHint = true;
  // The view is shown first and filled afterwards. The index counts from zero, so entry 2 is the
  // one titled "Level 3".
  UIViewManager::ShowView<UIPVEFailToPassLevelView>()->RefreshData(
      PVEChapterManager::Instance().Levels()[2], New<PVEModeFightResult>(PVEModeFightResult{.Score = 1840}));
  AwaitText("Level 3");
  Click("retry");
  AwaitText(Language::PVEUsePropsBobbleHint());
  EXPECT_TRUE(driver->Shows("Apple of my eye"));
  // The failure view stays open beneath the preview, but its effect must be gone while it is
  // covered and return once the preview is shut.
  EXPECT_FALSE(driver->Find("losEffect"));
  Shut(views::UIPveLevelAwardPreviewView);
  EXPECT_TRUE(driver->Find("losEffect"));
  PhotographBoth(views::UIPVEFailToPassLevelView);
  EXPECT_EQ(DrawnWhenLeftAlone(), 0);
  Photograph(views::UIPVEFailToPassLevelView.Text() + "-still");
  Click("home");
  AwaitClosed(views::UIPVEFailToPassLevelView);
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIChoosePVEMapView));
}

}  // namespace
}  // namespace client
