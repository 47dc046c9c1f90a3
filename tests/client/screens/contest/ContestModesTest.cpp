/*
 * Walks through the view for choosing a contest mode: the team cup and the league each answer a
 * click with the toast for modes still in development, and the help button brings up the contest
 * help view.
 */
#include <gmock/gmock.h>

#include "client/screens/contest/ContestTexts.h"
#include "client/ui/Views.h"
#include "support/client/ViewTest.h"
#include "views/Contest.h"

namespace client {
namespace {

using ContestModesTest = support::ViewTest;

TEST_F(ContestModesTest, ModesToComeSaySoAndTheHelpOpens) {
  Open(views::UIChooseContestModeView);
  Photograph(views::UIChooseContestModeView);
  driver.Click("UIChooseContestModeView/teamCup");
  driver.Click("UIChooseContestModeView/league");
  EXPECT_THAT(toasts, testing::ElementsAre(Language::InTheDeveloping(), Language::InTheDeveloping()));
  driver.Click("UIChooseContestModeView/help");
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIContestHelpView));
}

}  // namespace
}  // namespace client
