/*
 * Tests which card draws go out at once, which wait for a confirmation or are refused, and how the
 * fragments that come back are shown. Each test starts from the player that Drawer builds, changes
 * his record, opens a view, then clicks and lets time pass. Requests are read from the server
 * object, replies are fed in with Deliver, and Awarded reads the award view back as text. A draw
 * is sent only after the pack's show, so what was sent is checked after a Pass.
 */
#include <gmock/gmock.h>

#include "client/screens/card/CardRows.h"
#include "client/ui/Views.h"
#include "common/config/DefineManager.h"
#include "common/timers/ServerTimestamp.h"
#include "models/economy/props/Props.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "serialisation/economy/PropsMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Card.h"
#include "views/Common.h"
#include "views/Lobby.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The id is both the stack's Id and its key in PropsRecords, so a test can take the stack away by
// the same number, and two stacks in one test need different ids.
void Hold(Player& me, int64_t id, const std::string& props, int32_t count) {
  auto stack = New<PropsRecord>();
  stack->SyncId.Set(1000 + id);
  stack->Id.Set(id);
  stack->DefineName.Set(props);
  stack->Count.Set(count);
  me.PropsRecords.Add(id, stack);
}

// Two free draws of the starter pack are left; no ticket is held.
Shared<Player> Drawer() {
  auto me = New<Player>();
  me->Diamond.Set(500);
  me->ChaseFreeDrawTimes.Set(2);
  me->RemainingChaseDrawTimes.Set(10);
  me->RemainingSmartDrawTimes.Set(10);
  me->RemainingSpeedDrawTimes.Set(10);
  return me;
}

struct DrawScreen : support::ScreenTest {
  DrawScreen() : ScreenTest(Drawer()) {}

  // Through the pack's show, until the draw is sent.
  void Draw(const std::string& pack) {
    Click("UISlotCardView/" + pack);
    Pass(1000);
  }
  // Rows that exist but are inactive in the hierarchy are left out, so a hidden row does not count
  // as an award.
  std::vector<std::string> Awarded() const {
    std::vector<std::string> items;
    for (const auto& item : driver.Get("UIFragmentAwardView").GetComponentsInChildren<UIFragmentAwardItem>()) {
      if (item->GetNode().ActiveInHierarchy()) items.push_back(Format("{0} x{1}", item->CardName(), item->Count));
    }
    return items;
  }
};

TEST_F(DrawScreen, AFreeDrawGoesAtOnceAndItsPiecesAreCountedByCard) {
  Open(views::UISlotCardView);
  EXPECT_TRUE(Showing("UISlotCardView/m_labFreeOpen"));
  EXPECT_TRUE(Shows("2", "UISlotCardView/m_labFreeCount"));
  EXPECT_FALSE(Showing("UISlotCardView/chase/cost"));

  Draw("chase");
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIConfirmDialogView));
  EXPECT_EQ(server.LastSent<DrawPropsCardReqMsg>().Type, PropsPackageType::Chase);
  // Of the five names ChongLie comes three times and ZhaDan once, so two rows are due, in that
  // order.
  Deliver(DrawPropsCardRspMsg{
      EC::Success, {"ChongLieFragment", "ZhaDanFragment", "ChongLieFragment", "NoSuchFragment", "ChongLieFragment"}});
  Settle();
  ASSERT_TRUE(UIViewManager::ViewIsShow(views::UIFragmentAwardView));
  EXPECT_THAT(Awarded(), ElementsAre("ChongLieCard x3", "ZhaDanCard x1")) << "the unknown piece is passed over";
  EXPECT_FALSE(IsWaiting());
}

TEST_F(DrawScreen, ABoxsFragmentsShowAsADrawsDo) {
  Open(views::UIFragmentAwardView);
  List<Shared<PropsCardFragmentDefine>> fragments;
  for (const char* name : {"DongJieFragment", "DongJieFragment"})
    fragments.push_back(DefineManager::Instance().GetDefine<PropsCardFragmentDefine>(name));
  ShowFragmentAward(fragments);
  driver.Step();
  EXPECT_THAT(Awarded(), ElementsAre("DongJieCard x2")) << "a card of which the player has no record yet";
}

TEST_F(DrawScreen, ACoolingFreeDrawCountsDownAndAPaidDrawAsksFirst) {
  // The player still has his two free draws; only the cooldown, which ends 90 after now, keeps him
  // from using one.
  player->ChaseFreeDrawCdExpiredTimestamp.Set(ServerTimestamp::Instance().Now() + 90);
  Open(views::UISlotCardView);
  EXPECT_TRUE(Showing("UISlotCardView/m_labFreeCountDown"));
  EXPECT_TRUE(player->InChaseFreeDrawCd());
  EXPECT_FALSE(Showing("UISlotCardView/m_labFreeOpen"));
  EXPECT_TRUE(Showing("UISlotCardView/chase/cost"));

  Click("UISlotCardView/chase");
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIConfirmDialogView));
  // The wait after the cancel is as long as the one in Draw, so a draw sent late in spite of the
  // answer would show.
  Answer("m_cancel");
  Pass(1000);
  EXPECT_THAT(server.SentNames(), IsEmpty());

  // The 500 diamonds from Drawer stay, so the refusal also shows that they do not stand in for
  // coins.
  player->Coin.Set(0);  // the starter pack costs coins
  Click("UISlotCardView/chase");
  Click("UIConfirmDialogView/m_confirm");
  Pass(1000);
  EXPECT_THAT(server.SentNames(), IsEmpty()) << "refused here, for want of coins";
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIConfirmDialogView)) << "the way to more coins is offered";
}

TEST_F(DrawScreen, ClosingDuringThePacksShowSendsNothing) {
  Open(views::UISlotCardView);
  Click("UISlotCardView/chase");
  Shut(views::UISlotCardView);
  Pass(1000);
  EXPECT_THAT(server.SentNames(), IsEmpty());
}

TEST_F(DrawScreen, ATicketPaysForItsPack) {
  Hold(*player, 1, "SmartTicketProps", 1);
  Open(views::UISlotCardView);
  EXPECT_TRUE(Showing("UISlotCardView/smart/ticket"));
  EXPECT_FALSE(Showing("UISlotCardView/smart/cost"));
  Draw("smart");
  EXPECT_EQ(server.LastSent<DrawPropsCardReqMsg>().Type, PropsPackageType::Smart);
  // A refusal from the server becomes a toast with the code's text, and no empty award view opens.
  Deliver(DrawPropsCardRspMsg{EC::RemainingSmartDrawTimesNotEnough, {}});
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::RemainingSmartDrawTimesNotEnough)));
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UIFragmentAwardView));
}

TEST_F(DrawScreen, TheLobbyCountsTheDrawsThatCostNothing) {
  Hold(*player, 1, "ChaseTicketProps", 2);
  Hold(*player, 2, "SpeedTicketProps", 1);
  Open(views::UILobbyView);
  Pass(2100);
  EXPECT_TRUE(Shows("4", "UILobbyView/draw"));
  Photograph("UILobbyView-cards");
  // The free draws and both ticket stacks go, the stacks by the ids given to Hold; with nothing
  // left the mark is hidden.
  player->ChaseFreeDrawTimes.Set(0);
  player->PropsRecords.Remove(1);
  player->PropsRecords.Remove(2);
  Pass(2100);
  EXPECT_FALSE(Showing("UILobbyView/freeDraws"));
}

}  // namespace
}  // namespace client
