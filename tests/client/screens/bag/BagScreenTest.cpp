/*
 * Opens the bag against a player made anew for each test, and checks both what its nodes show and
 * which requests go out. Hold and Holder fill that player before the screen exists, and Rows reads
 * the list back as node names. The tests play the server by hand: they change the player's record
 * first, then deliver the reply, and expect the screen to follow.
 */
#include <gmock/gmock.h>

#include "client/screens/notice/UIGameNoticeShowView.h"
#include "client/ui/Views.h"
#include "common/timers/ServerTimestamp.h"
#include "models/economy/props/Props.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "serialisation/economy/PropsMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Bag.h"
#include "views/Card.h"
#include "views/Notice.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The record is filed under the id that it carries, so a test can find it again with Find(3) and
// compare the same number with the request's Id. An expiry of 0 stands for none: the hammers have
// it and are listed without a time mark.
void Hold(Player& me, int64_t id, const std::string& props, int32_t count, int64_t expiry = 0) {
  auto stack = New<PropsRecord>();
  stack->SyncId.Set(1000 + id);
  stack->Id.Set(id);
  stack->DefineName.Set(props);
  stack->Count.Set(count);
  stack->ExpiredTimestamp.Set(expiry);
  me.PropsRecords.Add(id, stack);
}

// Unlimited power to use, hammers that cannot be used from the bag, an expired rank guard, and a ticket that leads to
// the card packs.
Shared<Player> Holder() {
  auto me = New<Player>();
  const int64_t now = ServerTimestamp::Instance().Now();
  Hold(*me, 3, "UnlimitPowerProps", 4, now + 3600);
  Hold(*me, 5, "HammerProps", 2);
  Hold(*me, 7, "DivisionProtectionProps", 1, now - 10);
  Hold(*me, 9, "ChaseTicketProps", 1);
  Hold(*me, 11, "RetiredProps", 1);  // of an older version: passed over with a warning
  return me;
}

struct BagScreen : support::ScreenTest {
  BagScreen() : ScreenTest(Holder()) {}

  // Names the rows in the order of the root's children. Children that are switched off are passed
  // over, so a row that exists but is hidden does not count as listed.
  std::vector<std::string> Rows() const {
    std::vector<std::string> names;
    for (const auto& row : driver.Get("UIBagView/m_ItemRoot").Children())
      if (row->ActiveSelf()) names.push_back(row->Name());
    return names;
  }
};

TEST_F(BagScreen, ItListsWhatIsHeldByRecordLeavingOutWhatExpired) {
  Open(views::UIBagView);
  EXPECT_TRUE(driver.Get<Toggle>("UIBagView/props").IsOn());
  EXPECT_THAT(Rows(), ElementsAre("UnlimitPowerProps", "HammerProps", "ChaseTicketProps"));
  EXPECT_TRUE(Showing("UIBagView/UnlimitPowerProps/m_IsTimeliness"));
  // Kept before time passes, as the check below is that two seconds change the text, whatever its
  // format.
  const std::string left = driver.Get<Label>("UIBagView/UnlimitPowerProps/m_labCountDown").Text();
  Pass(2000);
  EXPECT_NE(driver.Get<Label>("UIBagView/UnlimitPowerProps/m_labCountDown").Text(), left) << "it counts down";
  EXPECT_FALSE(Showing("UIBagView/HammerProps/use"));
  EXPECT_FALSE(Showing("UIBagView/HammerProps/m_IsTimeliness"));

  Click("UIBagView/UnlimitPowerProps/use");
  const auto use = server.LastSent<UsePropsReqMsg>();
  EXPECT_EQ(use.Id, 3);
  EXPECT_EQ(use.Count, 1);
  // The reply carries a code and a name but no count, so the record has to change first for the
  // row to show 3.
  player->PropsRecords.Find(3)->Count.Set(3);
  Deliver(UsePropsRspMsg{EC::Success, "UnlimitPowerProps"});
  EXPECT_FALSE(IsWaiting());
  EXPECT_TRUE(Shows("3", "UIBagView/UnlimitPowerProps"));
}

TEST_F(BagScreen, TheDetailViewUsesTheCountChosenOrOnlyShowsWhatCannotBeUsed) {
  Open(views::UIBagView);
  Open("UIBagView/HammerProps/icon", views::UIUseBagItemView);
  EXPECT_FALSE(Showing("UIUseBagItemView/use"));
  EXPECT_FALSE(Showing("UIUseBagItemView/count/m_btnInc"));
  Shut(views::UIUseBagItemView);

  Open("UIBagView/UnlimitPowerProps/icon", views::UIUseBagItemView);
  // One step down from the whole stack of 4 gives the 3 that the request must carry, so the view
  // starts at all that is held, not at 1.
  Click("UIUseBagItemView/count/m_btnDec");
  Click("UIUseBagItemView/use");
  Settle();
  const auto use = server.LastSent<UsePropsReqMsg>();
  EXPECT_EQ(use.Id, 3);
  EXPECT_EQ(use.Count, 3);
  // The view is gone before any reply comes, so the refusal below has to be toasted without it.
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIUseBagItemView));
  Deliver(UsePropsRspMsg{EC::PropsNotEnough, "UnlimitPowerProps"});
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::PropsNotEnough)));
}

TEST_F(BagScreen, PropsThatLeadElsewhereJumpAndSendNothing) {
  Open(views::UIBagView);
  Open("UIBagView/ChaseTicketProps/use", views::UISlotCardView);
  // Shut between the two ways in, so that the second opening is the icon's own doing and not left
  // over from the use button.
  Shut(views::UISlotCardView);
  Open("UIBagView/ChaseTicketProps/icon", views::UISlotCardView);
  EXPECT_THAT(server.SentNames(), IsEmpty());
}

TEST_F(BagScreen, ItOpensOnTheCardsWhenAsked) {
  UIViewManager::ShowViewWithParams(std::string("UIBagView?PropsCard"));  // as a table would name it
  Settle();
  EXPECT_TRUE(driver.Get<Toggle>("UIBagView/cards").IsOn());
  EXPECT_TRUE(Showing("UIBagView/cardsPage"));
  EXPECT_FALSE(Showing("UIBagView/propsPage"));
}

// A broadcast that arrives while the bag is open scrolls where it hides none of its tabs, rows and buttons.
TEST_F(BagScreen, TheBroadcastBarCoversNothingOfTheBag) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    // The size is set before the bag opens, so the bag is laid out for it; the shapes are 16:9 and
    // 4:3.
    driver.Resize(width, height);
    Open(views::UIBagView);
    UIGameNoticeShowView::Show(1, "Double coins this weekend");
    Pass(500);
    Photograph(Format("UIBagView-broadcast-{0}x{1}", width, height));
    const Rect bar = driver.Get("UISystemBroadcastView/bar").WorldRect();
    EXPECT_FALSE(bar.Overlaps(driver.Get("UIBagView/m_togRoot").WorldRect()));
    EXPECT_THAT(CoveredIn("UIBagView", bar), IsEmpty());
    // Shut so that the next size opens the bag afresh.
    Shut(views::UIBagView);
  }
}

}  // namespace
}  // namespace client
