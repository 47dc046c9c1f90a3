/*
 * Fills a contest's rankings and checks that the race view lists the leading five only once its
 * switch is pressed.
 */
#include "appcore/managers/play/ContestManager.h"
#include "client/ui/Views.h"
#include "common/core/ScopeExit.h"
#include "support/client/ViewTest.h"
#include "views/Fight.h"

namespace client {
namespace {

using ContestFightViewTest = support::ViewTest;

TEST_F(ContestFightViewTest, TheShortRankingOpensOnRequestWithTheFirstFive) {
  auto& ranks = ContestManager::Instance().Ranks;
  // Ranks belongs to a singleton that outlives the test, so it is emptied even when an assertion
  // throws or returns early.
  const ScopeExit forget([&] { ranks.clear(); });
  // Six entries, scored 650 down to 400, leave one past the cut.
  for (int32_t place = 1; place <= 6; ++place)
    ranks.push_back(New<ContestRank>(
        ContestRank{.Place = place, .NickName = Format("Racer{0}", place), .Score = 700 - 50 * place}));
  Open(views::LineContestFightView);
  Waiting::HideLoading();
  EXPECT_FALSE(driver.Shows("Racer1"));
  driver.Click("_rankingsSwitch");
  EXPECT_TRUE(driver.Shows("Racer5"));
  EXPECT_FALSE(driver.Shows("Racer6"));
  Photograph(views::LineContestFightView);
}

}  // namespace
}  // namespace client
