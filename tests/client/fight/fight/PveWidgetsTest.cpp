/*
 * Checks the widgets of a PVE fight: the time limit's text, the time bar with its stars, a
 * target's counter, and the ending that turns leftover seconds into bombs. The widgets are driven
 * directly, through their own calls or through the values they are bound to, with no server in
 * between. The ending's tests share a fixture that opens the fight's view, takes the ending and
 * the board out of it, and counts how often the ending reports that it has finished.
 */
#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/fight/fight/board/CellCheckerboard.h"
#include "client/fight/fight/pve/PveEndingEffect.h"
#include "client/fight/fight/pve/PveLevelTargets.h"
#include "client/fight/fight/pve/PveWorldofwar.h"
#include "client/fight/fight/pve/StarsGraduation.h"
#include "client/ui/Views.h"
#include "common/config/DefineManager.h"
#include "common/random/SafeRandom.h"
#include "models/data/MapManager.h"
#include "models/data/boards/LineGridFileDefine.h"
#include "support/client/ViewTest.h"
#include "support/models/TestBoard.h"
#include "views/Fight.h"

namespace client {
namespace {

// Part seconds are dropped, not rounded, so 59,999 ms is still 00:59. The hours appear once there
// are any, without a leading zero: 3,725 s is 1 hour, 2 minutes and 5 seconds.
TEST(PveTimeLimit, ShowsMinutesAndSecondsAndKeepsTheHours) {
  for (const auto& [milliseconds, text] : std::vector<std::pair<int64_t, std::string>>{
           {150'000, "02:30"}, {59'999, "00:59"}, {0, "00:00"}, {3'725'000, "1:02:05"}})
    EXPECT_EQ(TimeLimitText(milliseconds), text) << milliseconds;
}

using PveWidgets = support::ViewTest;

// The first level allows 60 s, and wants 15 s left for the second star and 30 s for the third.
TEST_F(PveWidgets, TheTimeBarRoundsHalvesToEvenAndDarkensItsStarsForGood) {
  const auto bar = SceneObjectPool::Allocate<StarsGraduationV2>("Views/Fight/PVE/StarsGraduation");
  const auto map = MapManager::Instance().GetMapByName("Map_Orchard01");
  bar->Reset(*map);
  const auto lit = [&] {
    std::vector<bool> stars;
    for (const auto& star : bar->GetComponentsInChildren<StarEvaluation>()) stars.push_back(star->IsLit());
    return stars;
  };
  const auto text = [&] { return bar->GetNode().GetComponentInChildren<Label>()->Text(); };
  EXPECT_EQ(text(), "60");
  EXPECT_THAT(lit(), testing::ElementsAre(true, true, true));

  struct Step {
    int64_t Remaining;
    std::string Text;
    std::vector<bool> Lit;
  };
  // The steps build on each other, so their order matters. At exactly 30 s the third star is still
  // lit, and 1 ms less darkens it although the text still reads 30. Going back up to 58.5 s does
  // not light it again. Halves go to the even number: 59.5 gives 60 and 58.5 gives 58, 3.5 gives 4
  // and 2.5 gives 2.
  for (const auto& [remaining, shown, stars] : std::vector<Step>{{59'500, "60", {true, true, true}},
                                                                 {30'000, "30", {true, true, true}},
                                                                 {29'999, "30", {true, true, false}},
                                                                 {58'500, "58", {true, true, false}},
                                                                 {3'500, "4", {true, false, false}},
                                                                 {2'500, "2", {true, false, false}}}) {
    bar->UpdateRemainTime(remaining);
    EXPECT_EQ(text(), shown) << remaining;
    EXPECT_EQ(lit(), stars) << remaining;
    // The bar rounds just its text; the time it gives back keeps its milliseconds.
    EXPECT_EQ(bar->GetRemainTime(), remaining);
  }
  // A reset is what lights the stars again, so a bar from the pool needs one before its next
  // level.
  bar->Reset(*map);
  EXPECT_THAT(lit(), testing::ElementsAre(true, true, true));
}

TEST_F(PveWidgets, ATargetCountsDownToItsMark) {
  const auto item = SceneObjectPool::Allocate<PveLevelTargetItem>("Views/Fight/PVE/PveLevelTargetItem");
  const auto context = New<PVEFightContext>();
  const auto target = New<PveTargetCompletion>();
  target->CollectType.Set(PveLevelCollectType::CardDefineName);
  target->CellDefineName.Set("1");
  target->CardDefineName.Set("Face02");
  target->TargetCount.Set(6);
  target->Count.Set(5);
  item->Init(context, target);
  // The text tells what is still missing, 6 - 5 = 1, and not what has been collected.
  EXPECT_EQ(item->TargetCountText()->Text(), "X1");
  EXPECT_TRUE(item->TargetCountText()->ActiveSelf());
  EXPECT_TRUE(static_cast<bool>(item->GetSprite()));

  // One more than the target wants: going past the mark counts as complete, and no negative number
  // is shown.
  target->Count.Set(7);
  EXPECT_FALSE(item->TargetCountText()->ActiveSelf());
  EXPECT_TRUE(driver.Find("_completeMark"));
  item->UnInit(context);
  // Were the item still bound, six would be missing again and its text would come back.
  target->Count.Set(0);
  EXPECT_FALSE(item->TargetCountText()->ActiveSelf()) << "an unbound item follows nothing";
}

struct PveEnding : support::ViewTest {
  PveEnding() {
    // Both pointers belong to the opened view and own nothing, so they are good for as long as
    // that view is. The destructor hides the view, so that the next test opens it afresh.
    ending = &*Open(views::UILinePVEFightV2View).GetComponentInChildren<PveEndingEffect>(true);
    board = &driver.Get<CellCheckerboard>("myCheckerboard");
  }
  ~PveEnding() override { UIViewManager::HidView(views::UILinePVEFightV2View); }

  PveEndingEffect* ending = nullptr;
  CellCheckerboard* board = nullptr;
  int finished = 0;
};

TEST_F(PveEnding, ATapSkipsItOnlyAfterTheLogoAndItFinishesOnce) {
  ending->StartShow(*board, 3, [this] { ++finished; });
  driver.Advance(0.2);
  ending->OnClick();
  EXPECT_EQ(finished, 0) << "the logo cannot be skipped";
  EXPECT_TRUE(ending->ActiveSelf());
  driver.Advance(1);
  // At 1.2 s the logo is over and the first tap ends the show. The second tap, and the 10 s after
  // it, must not call the callback again.
  ending->OnClick();
  ending->OnClick();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(ending->ActiveSelf());
  driver.Advance(10);
  EXPECT_EQ(finished, 1);

  ending->Restore();
  ending->StartShow(*board, 2, [this] { ++finished; });
  driver.Advance(10);
  ending->OnClick();
  EXPECT_EQ(finished, 2) << "played to its end";
  // The callback comes from within StartShow here, before any time passes, so a caller must be
  // ready for it at once.
  ending->StartShow(*board, 0, [this] { ++finished; });
  EXPECT_EQ(finished, 3) << "without time left there is nothing to show";
}

// The time that is left turns that many living cells into bombs, each drawn once, and the clock counts down a second
// for each; a board with fewer living cells has only those go off, and the clock counts no further.
TEST_F(PveEnding, EachSecondLeftTurnsOneOtherLivingCellIntoABomb) {
  SignIn();
  const auto context = New<PVEFightContext>();
  context->UserId.Set(Me);
  context->Union.Set(1);
  auto& clock = *UIViewManager::GetView(views::UILinePVEFightV2View)->GetComponentInChildren<StarsGraduationV2>(true);
  clock.Reset(*MapManager::Instance().GetMapByName("Map_Orchard01"));
  struct Case {
    std::string Picture;
    std::vector<int64_t> Clock;  // as the trails leave
  };
  for (const auto& [picture, counted] :
       std::vector<Case>{{"aabbccddee", {2000, 1000, 0}}, {"...aa.....", {2000, 1000}}}) {
    // The cells are drawn at random, so several seeds are tried; a fixed seed makes a failure
    // repeatable.
    for (int32_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(Format("{0}, seed {1}", picture, seed));
      SafeRandom::Seed(seed);
      const support::TestBoard drawn{picture};
      std::vector<Shared<LineCell>> living;
      for (const auto& cell : drawn->Cells.Values()) {
        if (cell->IsEmpty()) continue;
        // The letters become names of real faces, which the board needs to show the cells. The
        // cells are kept in `living`, to be looked at after the show.
        cell->CardDefineName.Set(cell->CardDefineName() == "a" ? "Face01" : "Face02");
        living.push_back(cell);
      }
      board->Init(context, Share(&*drawn), false, false, GameType::PVE,
                  DefineManager::Instance().GetDefine<LineGridFileDefine>("Board_Picnic"));
      clock.UpdateRemainTime(3000);
      ending->Restore();
      ending->StartShow(*board, 3, [this] { ++finished; });
      std::vector<int64_t> shown;
      // A value is noted when the clock changes, starting from the 3000 set above. With ten living
      // cells that gives 2000, 1000 and 0; with two it stops at 1000, as no third cell is left.
      // The 300 frames bound the wait should the ending never finish.
      for (int frame = 0; frame < 300 && finished == 0; ++frame) {
        driver.Step();
        if (clock.GetRemainTime() != (shown.empty() ? 3000 : shown.back())) shown.push_back(clock.GetRemainTime());
      }
      EXPECT_EQ(finished, 1);
      EXPECT_EQ(shown, counted);
      int destroyed = 0;
      for (const auto& cell : living) destroyed += cell->Has(LineCellState::Destroyed);
      // A cell drawn twice would leave fewer destroyed cells than seconds counted, so equal
      // numbers prove that each bomb had a cell of its own.
      EXPECT_EQ(destroyed, std::ssize(counted));
      // The grid drawn for this round goes at the end of the loop's body, so the board lets go of
      // it first. The count then returns to 0, or the next round's loop would not run.
      board->UnInit();
      finished = 0;
    }
  }
}

}  // namespace
}  // namespace client
