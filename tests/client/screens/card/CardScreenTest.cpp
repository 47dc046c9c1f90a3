/*
 * Checks the card collection, the view of one card, and the choice of suit and slot against a
 * player with cards in differing states. Collector builds that player for each test, and ShowCard
 * brings up a named card's record directly, without a tap in the collection. Requests are answered
 * by hand: where a reply should change what is shown, the test first writes the new level, slot or
 * suit into the player's records and then delivers the reply. Many expectations rest on
 * Collector's exact levels, pieces and coins, so a change there reaches most tests.
 */
#include <gmock/gmock.h>

#include "client/screens/card/CardPanel.h"
#include "client/screens/card/CardTexts.h"
#include "client/screens/card/UICardInfoView.h"
#include "client/ui/Views.h"
#include "models/economy/props/Props.h"
#include "models/economy/props/PropsCardSuit.h"
#include "models/general/EC.h"
#include "models/player/Player.h"
#include "serialisation/economy/PropsMessages.h"
#include "support/client/ScreenTest.h"
#include "views/Bag.h"
#include "views/Card.h"
#include "views/Common.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A player of a few cards: Shuffle at level 2 and worn, Freeze at 1, Hint at the top, enough pieces to make a Bomb,
// none of Clutter, and Compass locked behind a score.
Shared<Player> Collector() {
  auto me = New<Player>();
  me->Coin.Set(1000);
  int64_t syncId = 100;
  // Files each card under its define name, which is how the tests look it up. The ids count on
  // through the suits, so no two records share one: the seven cards take 101 to 107, the three
  // suits 108 to 110.
  const auto card = [&](const std::string& name, int32_t level, int32_t fragments) {
    auto record = New<PropsCard>();
    record->SyncId.Set(++syncId);
    record->DefineName.Set(name);
    record->Level.Set(level);
    record->FragmentCount.Set(fragments);
    me->PropsCards.Add(name, record);
  };
  card("ChongLieCard", 2, 3);
  card("DongJieCard", 1, 0);
  card("ZhiNanZhenCard", 3, 7);
  card("ZhaDanCard", 0, 5);
  card("ZhangAiCard", 0, 0);
  // Nine pieces are more than the five that suffice for ZhaDanCard, so what holds this card back
  // in the tests is its lock and not a lack of pieces.
  card("LuoPanCard", 0, 9);
  card("RetiredCard", 3, 0);  // of an older version: no define has it
  // The second and third suits exist but have nothing set in them; the test of the suit toggles
  // needs the third to be empty.
  for (int32_t index = 0; index < 3; ++index) {
    auto suit = New<PropsCardSuit>();
    suit->SyncId.Set(++syncId);
    suit->Index.Set(index);
    if (index == 0) suit->SetSlot(0, String("ChongLieCard"));
    me->PropsCardSuits.Add(index, suit);
  }
  return me;
}

struct CardScreen : support::ScreenTest {
  CardScreen() : ScreenTest(Collector()) {}

  // Opens the view, hands it the player's own record and steps one frame before anything is read.
  // A test may call it again to turn to another card.
  UICardInfoView& ShowCard(const std::string& name) {
    auto& view = Open<UICardInfoView>();
    view.Refresh(player->PropsCards.Find(name));
    driver.Step();
    return view;
  }
  std::string TextOf(std::string_view path) const { return driver.Get<Label>(path).Text(); }
  const Slider& Bar() const { return driver.Get<Slider>("UICardInfoView/m_sldCount"); }
};

// A card that has no define is passed over, with a warning, not an error.
TEST_F(CardScreen, TheCollectionListsOwnedCardsThenThoseReadyToMakeAndLightsWhileOneCanGoUp) {
  std::vector<std::string> names;
  // Six names come back from seven records. RetiredCard has level 3 and would stand among the
  // owned ones if it were not left out.
  for (const auto& card : UICardPanel::GetCardList()) names.push_back(card->DefineName());
  EXPECT_THAT(names,
              ElementsAre("DongJieCard", "ZhiNanZhenCard", "ChongLieCard", "ZhaDanCard", "LuoPanCard", "ZhangAiCard"));
  EXPECT_TRUE(UICardPanel::Hint()) << "the Bomb can be made";

  Open(views::UICardView);
  EXPECT_TRUE(Showing("UICardView/ZhaDanCard/m_imgArrowUp"));
  EXPECT_FALSE(Showing("UICardView/ZhangAiCard/m_imgArrowUp"));
  EXPECT_TRUE(Showing("UICardView/ChongLieCard/m_imgWear"));
  EXPECT_TRUE(Showing("UICardView/LuoPanCard/m_imagLock"));

  // The same card with the same five pieces could be made at 1000 coins and cannot at 50, so the
  // hint depends on the coins as well. Both functions are asked again directly, without a redraw
  // of the open view.
  player->Coin.Set(50);  // short of the price
  EXPECT_FALSE(UICardPanel::Hint());
  EXPECT_FALSE(UICardItem::CanUp(*player->PropsCards.Find("ZhaDanCard")));
}

TEST_F(CardScreen, AnUnownedCardWithItsPiecesIsMadeAndSaysSoOnce) {
  ShowCard("ZhaDanCard");
  EXPECT_EQ(TextOf("UICardInfoView/m_labUp"), Language::Compose());
  EXPECT_FALSE(Showing("UICardInfoView/use"));
  // The record is still at level 0, yet the label reads 1/3: a card not yet made is shown at the
  // level that making it gives.
  EXPECT_EQ(TextOf("UICardInfoView/m_labLevel"), "1/3");

  Click("UICardInfoView/up");
  EXPECT_EQ(server.LastSent<UpLevelPropsCardReqMsg>().DefineName, "ZhaDanCard");
  EXPECT_TRUE(IsWaiting());
  // The reply brings a code and a name, so the new level and the spent pieces must be in the
  // record before it arrives. With level 1 and no pieces the button then turns from making to
  // getting.
  player->PropsCards.Find("ZhaDanCard")->Level.Set(1);
  player->PropsCards.Find("ZhaDanCard")->FragmentCount.Set(0);
  Deliver(UpLevelPropsCardRspMsg{EC::Success, "ZhaDanCard"});
  EXPECT_FALSE(IsWaiting());
  EXPECT_THAT(toasts, ElementsAre(Format("{0}: {1}", Language::Get(), Language::Success())));
  EXPECT_TRUE(Showing("UICardInfoView/use"));
  EXPECT_EQ(TextOf("UICardInfoView/m_labUp"), Language::Get()) << "short of pieces for the next level";
}

TEST_F(CardScreen, ACardAtItsTopShowsAFullBarAndNoWayUp) {
  ShowCard("ZhiNanZhenCard");
  EXPECT_FALSE(Showing("UICardInfoView/up"));
  EXPECT_FALSE(Showing("UICardInfoView/m_imgUpMoneyIcon"));
  EXPECT_EQ(TextOf("UICardInfoView/m_labLevel"), "3/3");
  // The record holds 7 pieces, but the bar is compared with its own maximum, so the test does not
  // depend on that number.
  EXPECT_FLOAT_EQ(Bar().Value(), Bar().Max()) << "nothing more is needed";
}

TEST_F(CardScreen, ALockedCardSaysWhatUnlocksItAndAShortOneLeadsToThePacks) {
  ShowCard("LuoPanCard");
  EXPECT_TRUE(Showing("UICardInfoView/m_labLock"));
  EXPECT_FALSE(Showing("UICardInfoView/up"));

  ShowCard("ZhangAiCard");
  EXPECT_FALSE(Showing("UICardInfoView/m_labLock"));
  EXPECT_EQ(TextOf("UICardInfoView/m_labUp"), Language::Get());
  // With no pieces the same button that would upgrade opens the packs instead, and no request may
  // go out.
  Open("UICardInfoView/up", views::UISlotCardView);
  EXPECT_THAT(server.SentNames(), IsEmpty());
}

TEST_F(CardScreen, BrowsingGoesRoundTheCollection) {
  // This relies on the order checked in the first test: ZhangAiCard ends the list and DongJieCard
  // begins it, so one step right wraps to the start and one step left wraps back.
  ShowCard("ZhangAiCard");  // the last
  Click("UICardInfoView/right");
  EXPECT_EQ(TextOf("UICardInfoView/m_labName"), "Freeze");
  Click("UICardInfoView/left");
  EXPECT_EQ(TextOf("UICardInfoView/m_labName"), "Clutter");
}

TEST_F(CardScreen, ThePreviewAlternatesTheTopLevelAndTheCurrentOne) {
  // The card must be below its top for this test. It is at level 2 of 3, so the preview has other
  // numbers to show; at level 3 the two texts could not differ.
  ShowCard("ChongLieCard");
  const std::string current = TextOf("UICardInfoView/m_labCD");
  Click("UICardInfoView/preview");
  const std::string top = TextOf("UICardInfoView/m_labCD");
  EXPECT_NE(top, current);
  Click("UICardInfoView/preview");
  EXPECT_EQ(TextOf("UICardInfoView/m_labCD"), current);
}

TEST_F(CardScreen, AWornCardIsTakenOffAndAnotherWornIntoTheSlotTapped) {
  ShowCard("ChongLieCard");
  EXPECT_EQ(TextOf("UICardInfoView/m_labUse"), Language::TakeOff());
  Click("UICardInfoView/use");
  const auto off = server.LastSent<UnwearPropsCardReqMsg>();
  EXPECT_EQ(off.DefineName, "ChongLieCard");
  EXPECT_EQ(off.SuitIndex, 0);
  Deliver(UnwearPropsCardRspMsg{EC::Success});

  ShowCard("DongJieCard");
  EXPECT_EQ(TextOf("UICardInfoView/m_labUse"), Language::Use());
  Open("UICardInfoView/use", views::UICardWearView);
  const auto slots = driver.Get("UICardWearView/carryBag").GetComponentsInChildren<UICardCarryItem>();
  // Stops the test here if the slots are missing, since the next line indexes them.
  ASSERT_EQ(slots.size(), 4U);
  // The second slot is tapped because the first suit's slot 0 was filled by Collector; the index
  // in the list is the SlotIndex expected in the request.
  driver.Click(slots[1]->GetNode());
  const auto wear = server.LastSent<WearPropsCardReqMsg>();
  EXPECT_EQ(wear.DefineName, "DongJieCard");
  EXPECT_EQ(wear.SuitIndex, 0);
  EXPECT_EQ(wear.SlotIndex, 1);
  // Written before the reply, so that the card counts as worn when the view redraws and its button
  // offers to take it off.
  player->PropsCardSuits.Find(0)->SetSlot(1, String("DongJieCard"));
  Deliver(WearPropsCardRspMsg{EC::Success});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UICardWearView));
  EXPECT_EQ(TextOf("UICardInfoView/m_labUse"), Language::TakeOff());
  EXPECT_FALSE(IsWaiting());
}

// What a card's request brings is told once, by the request: an answer that nobody waits for, as when it comes twice,
// toasts nothing and closes no choice of slot. A refused wear still ends the choice.
TEST_F(CardScreen, ACardsUpgradeAndWearAreToldOnlyForTheirOwnRequest) {
  ShowCard("ZhaDanCard");
  Click("UICardInfoView/up");
  player->PropsCards.Find("ZhaDanCard")->Level.Set(1);
  player->PropsCards.Find("ZhaDanCard")->FragmentCount.Set(0);
  Deliver(UpLevelPropsCardRspMsg{EC::Success, "ZhaDanCard"});
  Deliver(UpLevelPropsCardRspMsg{EC::Success, "ZhaDanCard"});
  EXPECT_THAT(toasts, ElementsAre(Format("{0}: {1}", Language::Get(), Language::Success())));

  // Emptied so that the next check sees the refusal's toast alone and not the upgrade's as well.
  toasts.clear();
  Open("UICardInfoView/use", views::UICardWearView);
  const auto slots = driver.Get("UICardWearView/carryBag").GetComponentsInChildren<UICardCarryItem>();
  ASSERT_EQ(slots.size(), 4U);
  driver.Click(slots[1]->GetNode());
  EXPECT_EQ(server.LastSent<WearPropsCardReqMsg>().DefineName, "ZhaDanCard");
  Deliver(WearPropsCardRspMsg{EC::InvalidOperation});
  Settle();
  EXPECT_FALSE(UIViewManager::ViewIsShow(views::UICardWearView));
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::InvalidOperation)));

  // This time no slot is tapped, so no wear request is waiting and the success delivered next must
  // leave the choice open.
  Open("UICardInfoView/use", views::UICardWearView);
  Deliver(WearPropsCardRspMsg{EC::Success});
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UICardWearView));
}

// A refused change of suit puts the toggles back where the slots shown are, and asks nothing more.
TEST_F(CardScreen, ARefusedSuitChangeSetsTheTogglesBackSilently) {
  Open(views::UICardView);
  Click("UICardView/suit1");
  EXPECT_EQ(server.LastSent<SetCurrentPropsCardSuitIndexReqMsg>().SuitIndex, 1);
  // The player's current suit is left at the first one, which is where the toggles must return.
  // Setting a toggle back could itself count as a choice, hence the check below that one request
  // was sent in all.
  Deliver(SetCurrentPropsCardSuitIndexRspMsg{EC::InvalidArg});
  EXPECT_TRUE(driver.Get<Toggle>("UICardView/suit0").IsOn());
  EXPECT_FALSE(driver.Get<Toggle>("UICardView/suit1").IsOn());
  EXPECT_EQ(server.Sent<SetCurrentPropsCardSuitIndexReqMsg>().size(), 1U);
  EXPECT_THAT(toasts, ElementsAre(EC::ToString(EC::InvalidArg)));

  Click("UICardView/suit2");
  // The index moves before the success arrives, so the toggle stays on the third suit and the
  // slots are drawn from it.
  player->CurrentPropsCardSuitIndex.Set(2);
  Deliver(SetCurrentPropsCardSuitIndexRspMsg{EC::Success});
  EXPECT_TRUE(driver.Get<Toggle>("UICardView/suit2").IsOn());
  for (const auto& slot : driver.Get("UICardView/carryBag").GetComponentsInChildren<UICardCarryItem>())
    EXPECT_FALSE(slot->GetNode().Find("m_labCardName")->ActiveSelf()) << "the third suit is empty";
}

TEST_F(CardScreen, AnEmptySlotSaysHowToFillItOrWhatOpensIt) {
  Open(views::UICardView);
  const auto slots = driver.Get("UICardView/carryBag").GetComponentsInChildren<UICardCarryItem>();
  ASSERT_EQ(slots.size(), 4U);
  // Three slots give three outcomes: the locked one toasts what opens it, the empty one shows a
  // bubble, and the filled one opens its card. None of them sends a request.
  driver.Click(slots[2]->GetNode());  // locked, and for a VIP
  ASSERT_EQ(toasts.size(), 1U);
  EXPECT_THAT(toasts[0], HasSubstr(Language::VipLevelHint(1)));
  driver.Click(slots[1]->GetNode());
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UIBubbleHintView));
  driver.Click(slots[0]->GetNode());
  Settle();
  EXPECT_TRUE(UIViewManager::ViewIsShow(views::UICardInfoView));
  EXPECT_THAT(server.SentNames(), IsEmpty());
}

}  // namespace
}  // namespace client
