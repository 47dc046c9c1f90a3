/*
 * Plays adventure levels from their start to their result: won with boosters, run out of time,
 * quit, held up by a story, left idle, and resumed after a client restart. The fixtures differ
 * only in the two numbers they give to BriskLevels, which builds the configuration overrides
 * handed to the base journey. A test calls Play, then StartLevel, and waits for ChuZhiState before
 * it links pairs or uses props. The checks compare the screen with the level's context and board,
 * which exist only while a level is loaded.
 */
#include "appcore/fight/FightManager.h"
#include "appcore/fight/modes/PVEFightController.h"
#include "client/fight/fight/FightTexts.h"
#include "client/fight/fight/props/BasePropsOperationPnl.h"
#include "client/fight/fight/pve/PveEndingEffect.h"
#include "client/screens/pvemap/PveResultViews.h"
#include "client/screens/pvemap/UIPveLevelAwardPreviewView.h"
#include "client/ui/Views.h"
#include "journeys/support/FightJourney.h"
#include "models/account/PlayerStanding.h"
#include "models/data/pve/PVEChapterManager.h"
#include "models/fight/FightStateId.h"
#include "views/Fight.h"
#include "views/Lobby.h"
#include "views/PVEMap.h"

namespace client {
namespace {

using namespace PVEFightStateId;

// Binding a reference does not read the name, so this does not depend on the order in which
// globals are constructed.
const client::ViewName& View = views::UILinePVEFightV2View;

// Bombs come quickly. A patch of the levels makes the first one as short as that.
std::map<std::string, std::string> BriskLevels(int32_t firstLevelMs = 0, int32_t hintDelay = 10000) {
  auto overrides = support::BriskFights();
  // The doubled braces become single ones in the JSON and {0} takes the delay, so 300 yields
  // "HintDelay": 300.
  support::Patch(overrides, "Server/LevelTuning.json",
                 Format(R"({{"BombScore": 400, "RevivePause": 1, "HintDelay": {0}}})", hintDelay));
  if (firstLevelMs > 0) {
    // A map's merge keeps the entry that is already there when both name the same file, so
    // whatever is set above wins over the short level's entry. A length of 0 skips this block and
    // leaves the level as long as it was.
    overrides.merge(support::ShortFirstLevel(firstLevelMs));
    support::Patch(overrides, "GoodsDefines.json", R"({"BuyReborn": {"Amount": 1}})");  // a revive of a second
  }
  return overrides;
}

struct PveFightJourney : support::FightJourney {
  explicit PveFightJourney(int32_t firstLevelMs = 0, int32_t hintDelay = 10000)
      : FightJourney(BriskLevels(firstLevelMs, hintDelay)) {}

  // Dereferences the running level's context, so it may be called only while a level is loaded.
  static PVEFightContext& Context() { return *Level().MyPVEContext(); }

  // After `Play`.
  void StartLevel(List<int64_t> boosters, List<String> extraBoosters) {
    // A failed ASSERT leaves only this helper, not the test that called it. Owned boosters are
    // passed by record id, extra ones by name.
    ASSERT_EQ(FightManager::Instance().StartFight("Map_Orchard01", std::move(boosters), std::move(extraBoosters)), 0);
    AwaitView(View);
  }
};

TEST_F(PveFightJourney, ALevelIsWonWithBoostersAPropAndTheBombAndEndsInAShow) {
  Play();
  StartLevel({Me().GetPropsRecord("AddTimeProps")->Id()}, {"DecompressProps"});
  // The level's own minute and the booster's twenty seconds: without the booster the opening reads
  // 01:00.
  AwaitText("Time: 01:20");
  EXPECT_TRUE(driver->Shows("X6")) << "the counts before the booster";
  driver->Advance(1.6);
  driver->Photograph("UILinePVEFightV2View-opening");
  AwaitState(ChuZhiState);
  EXPECT_FALSE(driver->Shows("X6"));
  EXPECT_TRUE(driver->Shows("X4"));
  // The level alone starts from 60 seconds, so more than that can only come from the booster.
  EXPECT_GT(std::stoi(driver->Get<Label>("remainTime").Text()), 60) << "the clock took the booster's time";

  // A prop, by mouse.
  EXPECT_THAT(toasts, testing::IsEmpty());
  BasePropsItem& hammer = ButtonOf("ChuiZi");
  driver->Click(&hammer);
  // A cell taken from a possible move is certain to hold a tile.
  Tap(*FindMove()->StartCell);
  Await([] { return Me().GetPropsRecord("HammerProps")->Count() == 2; }, "the hammer");

  // The score earns the bomb, which is aimed at a tile.
  EXPECT_THAT(toasts, testing::IsEmpty());
  bool hasFlown = false;  // a collected tile, to its target
  while (!Context().CanUseBomb()) {
    LinkPair();
    // The flight is brief and may be missed after a given pair, so the sightings are gathered over
    // the whole loop and one is enough.
    hasFlown |= static_cast<bool>(driver->Find("PveCollectEffect"));
  }
  EXPECT_TRUE(hasFlown);
  EXPECT_THAT(toasts, testing::IsEmpty());
  AwaitNode("PveGetScoreBombEffect");
  driver->Advance(0.3);
  driver->Photograph("UILinePVEFightV2View-bomb");
  // Counted after the last pair is linked, because pairs lower the number too and the comparison
  // below must show the blast alone.
  const int32_t pieces = Level().MyLineGrid()->DestroyableCellsCount();
  Click("bombButton");
  EXPECT_TRUE(driver->Shows("Tap a tile to blast"));
  Tap(*FindMove()->StartCell);
  Await([] { return !Context().CanUseBomb(); }, "the blast");
  EXPECT_LT(Level().MyLineGrid()->DestroyableCellsCount(), pieces);
  EXPECT_FALSE(driver->Shows("Tap a tile to blast"));
  EXPECT_THAT(toasts, testing::IsEmpty());

  // The ending turns a tile into a bomb for each second left, as far as the tiles go.
  // Whether tiles are left depends on the order in which the pairs went, so only the count is certain.
  size_t bombs = 0, living = 0;
  // Registered before the board is cleared, since the settlement comes with the last pair. The
  // tiles are counted inside the handler, while they are still on the board. With 42500 ms left
  // and 10 living tiles the expected count is min(42, 10) = 10; with none living it is 0.
  FightManager::Instance().OnNotifyPVEFightSettleMsg.Add(this, [&](const Shared<PVEModeFightResult>& result) {
    const auto cells = Board().CellCtrller()->ShownItems();
    living = std::ranges::count_if(cells, [](const auto& cell) { return !cell->CellData()->IsEmpty(); });
    bombs = std::min<size_t>(result->RemainTime / 1000, living);
  });
  ClearBoard();
  AwaitText("Level clear!");
  const auto& ending = driver->Get<PveEndingEffect>("_pveEndingEffect");
  if (living > 0) {
    EXPECT_GT(bombs, 0U) << "the clock has time left";
  }
  EXPECT_EQ(ending.TargetCount(), bombs);
  driver->Advance(1.6);
  driver->Photograph("UILinePVEFightV2View-ending");
  driver->Advance(1.7);
  driver->Photograph("UILinePVEFightV2View-ending-bombs");
  AwaitView(views::UIPVEPassLevelV2View);
  EXPECT_FALSE(UIPveLevelAwardPreviewView::ShowUsePropsBobbleHint);
  AwaitView(views::UISubsystemUnlockProgressView);  // the level counts towards the contests
  driver->Advance(1);                               // its progress fills
  Shut(views::UISubsystemUnlockProgressView);
  Photograph(views::UIPVEPassLevelV2View);
  Click("UIPVEPassLevelV2View/nextText");
  AwaitView(views::UIPveLevelAwardPreviewView);
  EXPECT_FALSE(UIViewManager::ViewIsShow(View));
}

struct ShortLevelJourney : PveFightJourney {
  // Fifty milliseconds are gone almost as soon as the level starts. Being above zero, the value
  // also brings in the one-second revive.
  ShortLevelJourney() : PveFightJourney(50) {}
};

TEST_F(ShortLevelJourney, ALevelOutOfTimeOffersARevivalAndThenFails) {
  Play();
  StartLevel({}, {"BombSpeedUpProps"});
  AwaitText("Time: 00:00");
  EXPECT_EQ(Context().Score(), 0) << "the show counts the score up";
  driver->Advance(2.2);
  driver->Photograph("UILinePVEFightV2View-opening-bomb");

  AwaitView(views::UIPVEBuyRebornDialogView);
  EXPECT_EQ(Context().Score(), 100) << "to half the bomb's gauge";
  // Whichever revive button the dialog holds is clicked; the test goes on in the same way after
  // both.
  Click(driver->Find("_vipFreeBuyRebornButton") ? "_vipFreeBuyRebornButton" : "_buyRebornButton");
  AwaitState(ChuZhiState);
  // The revive buys a single second, so the same dialog returns without any further step.
  AwaitView(views::UIPVEBuyRebornDialogView);
  Photograph("UIPVEBuyRebornDialogView-fight");
  Click("giveUp");
  AwaitView(views::UIPVEFailToPassLevelView);
  EXPECT_TRUE(UIPveLevelAwardPreviewView::ShowUsePropsBobbleHint);
  EXPECT_FALSE(driver->Find("_gameLogoEffect")) << "no time is left for the ending";
  Click("UIPVEFailToPassLevelView/home");
  AwaitClosed(View);
}

TEST_F(PveFightJourney, QuittingARunningLevelClosesItsView) {
  Play();
  StartLevel({}, {});
  AwaitState(ChuZhiState);
  LinkPair();
  LinkPair();  // soon after the first: a combo, which rises over the board
  Await(
      [&] {
        const auto texts = driver->Texts();
        return std::ranges::any_of(texts, [](const std::string& text) { return text.starts_with("Combo 1/"); });
      },
      "a rising combo");
  Photograph(views::UILinePVEFightV2View);
  Click("UILinePVEFightV2View/quit");
  AwaitText(Language::QuitPVEFightHint());
  Answer();
  AwaitClosed(View);
  // The fight itself must be gone, not just its view.
  EXPECT_FALSE(FightManager::Instance().Controller());

  // The pooled view plays the next level from its start.
  StartLevel({}, {});
  AwaitState(ChuZhiState);
  LinkPair();
  // One pair takes two tiles, so 22 means a fresh board of 24. Had the two pairs linked before
  // quitting been carried over, 18 would be left.
  EXPECT_TRUE(driver->Shows("22 left"));
}

TEST_F(PveFightJourney, AStoryInTheMiddleComesBeforeTheOpening) {
  Play();
  const auto level = PVEChapterManager::Instance().GetLevelByName("Orchard01");
  level->MiddleStoryLineName = "Story_Lagoon02";  // on this side only: the server waits for the client
  StartLevel({}, {});
  AwaitText("Wait, and a pair may float to you.");
  // The level object is shared through the manager, so the name is cleared as soon as the story
  // has opened; otherwise later starts of this level would tell it again.
  level->MiddleStoryLineName.clear();
  // The fight has not moved on behind the story: it still waits for the client's report.
  EXPECT_EQ(Fight().StateId(), WaitClientReportStandbyState);
  Photograph("UIStoryLineView-level");
  Click("UIStoryLineView/skip");
  AwaitState(ChuZhiState);
}

struct IdleLevelJourney : PveFightJourney {
  // The 0 keeps the level's normal length, and 300 replaces the default hint delay of 10000.
  IdleLevelJourney() : PveFightJourney(0, 300) {}
};

TEST_F(IdleLevelJourney, APlayerWhoWaitsIsShownAPair) {
  Play();
  StartLevel({}, {});
  AwaitState(ChuZhiState);
  AwaitNode("HintLine");
  // Counts afresh at each call. Exactly two tiles may blink: one would be half a pair, and more
  // would mean that an earlier hint was left on.
  const auto blinking = [&] {
    return std::ranges::count_if(Board().CellCtrller()->ShownItems(),
                                 [](const auto& item) { return item->GetNode().Get("motion").AsText() == "blink"; });
  };
  EXPECT_EQ(blinking(), 2);
  // The server shows the pair by a state of no length, and the clock runs on in the next, which may come a frame later.
  AwaitState(ChuZhiState);
  EXPECT_GT(Level().RemainingTime(), 0);
  driver->Advance(0.2);
  Photograph("UILinePVEFightV2View-hint");
  driver->Resize(1024, 768);
  Photograph("UILinePVEFightV2View-4by3");
}

TEST_F(PveFightJourney, ARestartedClientPlaysTheLevelOnToItsEnd) {
  Play();
  StartLevel({}, {});
  AwaitState(ChuZhiState);
  LinkPair();
  // Kept from before the exit, so that the relaunched client can be held to the same number of
  // tiles.
  const int32_t left = Board().LineGrid()->DestroyableCellsCount();
  Exit();
  Launch();
  // Nothing starts a fight after the relaunch: the client has to find its way back into the
  // running level by itself.
  AwaitView(View);
  AwaitState(ChuZhiState);
  EXPECT_TRUE(driver->Shows(Format("{0} left", left)));
  EXPECT_FALSE(driver->Shows("Time: 01:00")) << "no second opening";
  ClearBoard();
  AwaitView(views::UIPVEPassLevelV2View);
}

TEST_F(PveFightJourney, AClientThatEndsDuringTheOpeningLeavesNothingBehind) {
  Play();
  StartLevel({Me().GetPropsRecord("AddTimeProps")->Id()}, {});
  AwaitText("Time: 01:20");
  // The opening is still playing at this point, since the winning test photographs it as late as
  // 1.6, so the exit falls in the middle of it.
  driver->Advance(1);
  Exit();
}

}  // namespace
}  // namespace client
