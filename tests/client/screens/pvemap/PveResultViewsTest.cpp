/*
 * Plays the end of a PVE level and the sale of props during a fight against a scripted server. The
 * fixture builds results and brings a fight to its final wait; the tests then show a view, deliver
 * messages, move time on and read what is visible. What a view offers depends on the fight's
 * state, so the messages that set that state are delivered before the view is shown. Settle()
 * comes before checks on views that open or close.
 */
#include <gmock/gmock.h>

#include "appcore/account/PlayerManager.h"
#include "appcore/fight/FightManager.h"
#include "appcore/live/LiveController.h"
#include "client/screens/pvemap/BaseBuyPvePropsView.h"
#include "client/screens/pvemap/PVEMapTexts.h"
#include "client/screens/pvemap/PveResultViews.h"
#include "client/ui/Views.h"
#include "client/ui/settings/PlayerSettings.h"
#include "models/data/pve/PVEChapterManager.h"
#include "models/fight/FightStateId.h"
#include "models/player/Player.h"
#include "serialisation/fight/FightLifeCycleMessages.h"
#include "serialisation/fight/SettleMessages.h"
#include "serialisation/progression/PVEFightMessages.h"
#include "support/client/ScreenTest.h"
#include "views/PVEMap.h"

namespace client {
namespace {

using testing::ElementsAre;

// The player's last level is Peak10, the level whose passing ends in the toast that all levels are
// passed.
struct PveResultViews : support::ScreenTest {
  PveResultViews() { player->LastPVELevelName.Set("Peak10"); }

  static Shared<PVELevel> Level(const std::string& name) { return PVEChapterManager::Instance().GetLevelByName(name); }

  // The amount goes into a different field depending on the item: Drop(Coin, 30) sets IntValue to
  // 30, while Drop(Props, 2, "AddTimeProps") sets StrValueCount to 2 and StrValue to the name.
  // Checks on a drop must read the matching field.
  static Shared<DropResult> Drop(DropType type, int32_t amount, const std::string& item = {}) {
    auto drop = New<DropResult>();
    drop->Type = type;
    (item.empty() ? drop->IntValue : drop->StrValueCount) = amount;
    if (!item.empty()) drop->StrValue = item;
    return drop;
  }

  // Only the stars vary. The order of the drops matters, because the doubling test reads them by
  // index: 0 is the coins, 1 the props, 2 the chapter element. Each call builds new objects, so
  // amounts changed in one result don't reach another.
  static Shared<PVEModeFightResult> Won(int32_t stars) {
    auto result = New<PVEModeFightResult>(PVEModeFightResult{.IsWin = true, .Score = 2600, .Stars = stars});
    result->AwardDrops = {Drop(DropType::Coin, 30), Drop(DropType::Props, 2, "AddTimeProps"),
                          Drop(DropType::ChapterElement, 1, "Element_Basket")};
    return result;
  }

  // A level that has been won and waits for its final settlement.
  void Settling(const std::string& mapName) {
    LiveController::Instance().ClientConfig.ControlSwitches["WatchAdBtn"] = true;
    server.Deliver(NotifyStartFightMsg{mapName});
    server.Deliver(NotifyStateChangedMsg{PVEFightStateId::WaitFinalSettleState, 30000, 0});
  }

  // The result is passed as a shared pointer, so a test that keeps its own copy of the pointer can
  // see amounts that change while the view is open.
  UIPVEPassLevelV2View& Pass(const std::string& levelName, const Shared<PVEModeFightResult>& result) {
    auto& view = *UIViewManager::ShowView<UIPVEPassLevelV2View>();
    view.RefreshData(Level(levelName), result);
    return view;
  }

  int ShownStars() const {
    return static_cast<int>(
        std::ranges::count_if(std::array{"star0", "star1", "star2"}, [this](auto star) { return Showing(star); }));
  }

  // Rows that have not landed yet are already children of the list but inactive, so they are
  // subtracted: three rows with two inactive give 1.
  int ShownDrops() const { return driver.Get("_awardList").ChildCount() - HiddenRows(); }
  int HiddenRows() const {
    int hidden = 0;
    for (const auto& row : driver.Get("_awardList").Children()) hidden += row->ActiveSelf() ? 0 : 1;
    return hidden;
  }
};

TEST_F(PveResultViews, StarsAndDropsLandOneByOneAndTheNextLevelIsPreviewed) {
  Pass("Orchard03", Won(3));
  // No time has passed yet, so the first star and the first drop are there from the start.
  EXPECT_EQ(ShownStars(), 1);
  EXPECT_EQ(ShownDrops(), 1);
  std::vector<int> stars, drops;
  for (int step = 0; step < 4; ++step) {
    // The shorter first step puts the samples on quarter seconds, so a change due on a half-second
    // mark falls between two samples and not on one.
    driver.Advance(step == 0 ? 0.25 : 0.5);
    stars.push_back(ShownStars());
    drops.push_back(ShownDrops());
  }
  // The second drop has landed by 0.75 s, but the second star only by 1.25 s; the third ones
  // follow one sample later each.
  EXPECT_THAT(stars, ElementsAre(1, 1, 2, 3));  // at 0.25, 0.75, 1.25 and 1.75 s
  EXPECT_THAT(drops, ElementsAre(1, 2, 3, 3));
  driver.Advance(1);
  EXPECT_EQ(ShownStars(), 3);
  EXPECT_TRUE(driver.Shows("30", "_awardList"));
  EXPECT_FALSE(Showing("double"));  // there is no fight to double
  Photograph(views::UIPVEPassLevelV2View);

  driver.Click("next");
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIPVEPassLevelV2View));
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIPveLevelAwardPreviewView) && driver.Shows("Peekaboo"));
}

TEST_F(PveResultViews, NoStarsNoDropsAndNoLevelAfterTheLast) {
  Pass("Peak09", New<PVEModeFightResult>(PVEModeFightResult{.IsWin = true}));
  // Two seconds is longer than three stars need to land in the test above, so a count of zero
  // doesn't just mean that it is too early.
  driver.Advance(2);
  EXPECT_EQ(ShownStars(), 0);
  EXPECT_TRUE(driver.Shows("Nothing this time"));
  UIViewManager::HidAllView();
  Settle();

  Pass("Orchard05", Won(1));  // a teaching level
  Settle();
  EXPECT_TRUE(Showing("next"));
  UIViewManager::HidAllView();
  Settle();

  Pass("Peak10", Won(2));  // which closes the chapter's story
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIStoryLineView));
  // The story opens along with the result, so it is skipped before the result's own button is
  // clicked.
  driver.Click("UIStoryLineView/skip");
  Settle();
  driver.Click("next");
  Settle();
  EXPECT_THAT(toasts, ElementsAre(Language::PassAllPVELevels()));
  // With no level to go on to, the click leaves the result open.
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIPVEPassLevelV2View));
}

TEST_F(PveResultViews, AVideoDoublesTheDropsInTheSettlementItself) {
  Settling("Map_Orchard03");
  // Kept here so that the amounts can be read again after the server's replies.
  const auto result = Won(3);
  Pass("Orchard03", result);
  // The offer first stands without a way past it; the text for going on is there by 2.2 s.
  driver.Advance(1);
  EXPECT_TRUE(Showing("double"));
  EXPECT_FALSE(Showing("nextText"));
  EXPECT_FALSE(Showing("next"));
  driver.Advance(1.2);
  EXPECT_TRUE(Showing("nextText"));
  Photograph("UIPVEPassLevelV2View-offer");

  server.Deliver(UseFightSettlePropsRspMsg{0, FightResultPropsNameConsts::PVEBuyReborn});  // not this offer's
  EXPECT_EQ(result->AwardDrops[0]->IntValue, 30);
  server.Deliver(UseFightSettlePropsRspMsg{0, FightResultPropsNameConsts::DoubleDrop});
  // A repeated reply must not double again: the coins go from 30 to 60, not 120, and the props
  // from 2 to 4, not 8. The chapter element stays at 1.
  server.Deliver(UseFightSettlePropsRspMsg{0, FightResultPropsNameConsts::DoubleDrop});  // doubles once
  driver.Advance(2);
  EXPECT_EQ(result->AwardDrops[0]->IntValue, 60);
  EXPECT_EQ(result->AwardDrops[1]->StrValueCount, 4);
  EXPECT_EQ(result->AwardDrops[2]->StrValueCount, 1);
  EXPECT_TRUE(driver.Shows("60", "_awardList") && driver.Shows("4", "_awardList"));
  EXPECT_EQ(ShownDrops(), 3);
  EXPECT_FALSE(Showing("double"));

  driver.Click("next");
  // While a fight is running, going on first asks the server to quit it, and the result stays open
  // until the answers have come. Without a fight, as in the first test, the click leads straight
  // to the preview.
  EXPECT_THAT(server.SentNames(), testing::Contains("QuitFightReqMsg"));
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIPVEPassLevelV2View));
  server.Deliver(QuitFightRspMsg{});
  server.Deliver(NotifyQuitFightMsg{});
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIPveLevelAwardPreviewView) && driver.Shows("Peekaboo"));
}

TEST_F(PveResultViews, TheOfferEndsWithTheFinalSettlementAndNeverStandsOnATeachingLevel) {
  // The switch, the fight and its state are the same as for Orchard03 below, so the missing offer
  // is down to the level.
  Settling("Map_Orchard05");
  Pass("Orchard05", Won(3));
  Settle();
  EXPECT_FALSE(Showing("double"));
  UIViewManager::HidAllView();
  Settle();

  Settling("Map_Orchard03");
  Pass("Orchard03", Won(3));
  Settle();
  EXPECT_TRUE(Showing("double"));
  // The state change alone withdraws the offer and brings the next button in its place, with no
  // click or video.
  server.Deliver(NotifyStateChangedMsg{PVEFightStateId::FinalSettleState, 0, 0});
  Settle();
  EXPECT_FALSE(Showing("double"));
  EXPECT_TRUE(Showing("next"));
}

TEST_F(PveResultViews, TheNextFightClosesTheViewAndPlaysOn) {
  Settling("Map_Orchard03");
  Pass("Orchard03", Won(3));
  Settle();
  server.Deliver(NotifyQuitFightMsg{});
  server.Deliver(StartFightRspMsg{0, "Map_Orchard04"});
  server.Deliver(NotifyStartFightMsg{"Map_Orchard04"});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIPVEPassLevelV2View));
  EXPECT_TRUE(FightManager::Instance().Controller());
  // The view closes without asking to quit, since such a request would go out when the next fight
  // has already started.
  EXPECT_THAT(server.SentNames(), testing::Not(testing::Contains("QuitFightReqMsg")));
}

// A used-up props is bought on the spot: a refusal is told and the dialog stays; a purchase, or the level's end,
// closes it.
TEST_F(PveResultViews, PropsAreBoughtInTheFight) {
  server.Deliver(NotifyStartFightMsg{"Map_Orchard03"});
  server.Deliver(NotifyStateChangedMsg{PVEFightStateId::ChuZhiState, 60000, 0});
  const auto wand = DefineManager::Instance().GetDefine<PropsDefine>("MagicStickProps");
  UIViewManager::ShowView<BaseBuyPvePropsView>(views::UIBuyPvePropsInFightingView)->ShowProps(*wand);
  Settle();
  // Showing the dialog must not buy anything by itself; the request waits for the click.
  EXPECT_THAT(server.SentNames(), testing::Not(testing::Contains("PVEBuyPropsReqMsg")));
  Photograph(views::UIBuyPvePropsInFightingView);

  driver.Click("UIBuyPvePropsInFightingView/buy");
  server.Deliver(PVEBuyPropsRspMsg{EC::InvalidArg});
  Settle();
  EXPECT_EQ(toasts.size(), 1U);
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIBuyPvePropsInFightingView));

  // The button works again after the refusal. The request names the goods that sell the props, not
  // the props' own define name.
  driver.Click("UIBuyPvePropsInFightingView/buy");
  EXPECT_EQ(server.LastSent<PVEBuyPropsReqMsg>().GoodsName, "Goods_MagicStick_Level1");
  server.Deliver(PVEBuyPropsRspMsg{0});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIBuyPvePropsInFightingView));

  // Opened a second time to check the other way it closes: the fight is quit with no purchase
  // pending.
  UIViewManager::ShowView<BaseBuyPvePropsView>(views::UIBuyPvePropsInFightingView)->ShowProps(*wand);
  Settle();
  server.Deliver(NotifyQuitFightMsg{});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIBuyPvePropsInFightingView));
}

// The dialog closes with its own purchase only: a purchase answered for nobody there leaves it open.
TEST_F(PveResultViews, TheDialogClosesWithItsOwnPurchaseOnly) {
  server.Deliver(NotifyStartFightMsg{"Map_Orchard03"});
  server.Deliver(NotifyStateChangedMsg{PVEFightStateId::ChuZhiState, 60000, 0});
  const auto wand = DefineManager::Instance().GetDefine<PropsDefine>("MagicStickProps");
  UIViewManager::ShowView<BaseBuyPvePropsView>(views::UIBuyPvePropsInFightingView)->ShowProps(*wand);
  Settle();
  // The button hasn't been clicked, so this success answers no request of the dialog. The same
  // message after the click below does close it.
  server.Deliver(PVEBuyPropsRspMsg{0});
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIBuyPvePropsInFightingView));
  driver.Click("UIBuyPvePropsInFightingView/buy");
  server.Deliver(PVEBuyPropsRspMsg{0});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIBuyPvePropsInFightingView));
}

}  // namespace
}  // namespace client
