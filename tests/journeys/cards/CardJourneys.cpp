/*
 * Takes cards from the draw to the fight through the client's own views, and checks each step
 * against the player's record as well as the screen. The first fixture stocks the newcomer by
 * overrides, and its tests count on those amounts: one ticket to draw with, three power items to
 * use, and packs big enough for a card to be made and upgraded. The last test runs on the fight
 * fixture instead, and compares the suit worn in the lobby with the skill buttons of the match.
 */
#include <gmock/gmock.h>

#include "client/screens/card/CardTexts.h"
#include "client/ui/Views.h"
#include "journeys/support/FightJourney.h"
#include "journeys/support/Journey.h"
#include "models/economy/props/Props.h"
#include "models/economy/props/PropsCard.h"
#include "models/economy/props/PropsCardSuit.h"
#include "models/fight/props/Buff.h"
#include "models/player/Player.h"
#include "views/Bag.h"
#include "views/Card.h"
#include "views/Common.h"
#include "views/Lobby.h"
#include "views/Room.h"

namespace client {
namespace {

// A newcomer holds a starter ticket and unlimited power, and each starter pack holds plenty of common pieces, so that a
// card is soon made and upgraded.
struct CardJourney : support::Journey {
  CardJourney()
      : Journey({{"Server/Newcomer.json", R"({"Props": {"ChaseTicketProps": 1, "UnlimitPowerProps": 3}})"},
                 {"PropsPackageDrawings.json",
                  R"({"Chase": {"Count": 60, "Probabilities": [{"Type": 1, "Percent": 100}], "AlwaysCount": 0}})"}}) {}

  // Sums the pieces over all cards held, so a draw is noticed whichever cards its pieces belong
  // to.
  int32_t Pieces() const {
    int32_t pieces = 0;
    for (const auto& card : MyRecord().PropsCards.Values()) pieces += card->FragmentCount();
    return pieces;
  }
  // Opens the pack, and waits for its pieces.
  void Draw(const std::string& pack, bool asked) {
    // Counted before the click, as the sum is compared with it afterwards. The award view and the
    // larger sum are awaited separately, so neither has to come first; a caller may then read the
    // record at once.
    const int32_t before = Pieces();
    Click("UISlotCardView/" + pack);
    if (asked) Answer();
    AwaitView(views::UIFragmentAwardView);
    Await([&] { return Pieces() > before; }, "the pieces drawn");
  }
};

TEST_F(CardJourney, CardsAreDrawnMadeUpgradedWornTakenOffAndMovedBetweenSuits) {
  Play();
  Open("UILobbyView/draw", views::UISlotCardView);
  Photograph(views::UISlotCardView);
  Draw("chase", false);  // free
  Photograph(views::UIFragmentAwardView);
  Shut(views::UIFragmentAwardView);
  Draw("chase", false);  // the ticket
  Shut(views::UIFragmentAwardView);
  // The single ticket went on the second draw, and a spent item leaves no record behind, not one
  // with a count of zero.
  EXPECT_FALSE(MyRecord().GetPropsRecord("ChaseTicketProps"));
  const int32_t diamonds = MyRecord().Diamond();
  Draw("smart", true);  // for its price
  Shut(views::UIFragmentAwardView);
  EXPECT_EQ(MyRecord().Diamond(), diamonds - 30);
  Shut(views::UISlotCardView);

  Open("UILobbyView/cards", views::UICardView);
  Photograph(views::UICardView);
  Open("UICardView/ZhangAiCard", views::UICardInfoView);
  // One button both makes the card and upgrades it. Its text is awaited before each click, so that
  // the click does what the step means: level 1 from the first, level 2 from the second.
  AwaitText(Language::Compose(), "UICardInfoView/up");
  Click("UICardInfoView/up");
  Await([&] { return MyRecord().PropsCards.Find("ZhangAiCard")->Level() == 1; }, "Clutter made");
  AwaitText(Language::Upgrade(), "UICardInfoView/up");
  Click("UICardInfoView/up");
  Await([&] { return MyRecord().PropsCards.Find("ZhangAiCard")->Level() == 2; }, "Clutter upgraded");
  AwaitText("2/3", "UICardInfoView/m_labLevel");
  Photograph(views::UICardInfoView);

  Open("UICardInfoView/use", views::UICardWearView);
  Photograph(views::UICardWearView);
  Click("UICardWearView/carryBag/slot1");
  AwaitClosed(views::UICardWearView);
  EXPECT_EQ(MyRecord().CurrentPropsCardSuit()->Slot1(), "ZhangAiCard");
  // The same button opens the wearing view for a card not worn and takes off one that is, so its
  // text tells when the next click will take off.
  AwaitText(Language::TakeOff(), "UICardInfoView/use");
  Click("UICardInfoView/use");
  AwaitText(Language::Use(), "UICardInfoView/use");
  EXPECT_TRUE(MyRecord().CurrentPropsCardSuit()->Slot1().empty());
  Shut(views::UICardInfoView);

  Click("UICardView/suit1");
  // Suits count from zero: index 1 is the second.
  Await([&] { return MyRecord().CurrentPropsCardSuitIndex() == 1; }, "the second suit");
  Shut(views::UICardView);
}

TEST_F(CardJourney, TheRoomsCardBagOpensTheBagWhoseItemsAreUsedByCountAndByJump) {
  Play();
  Open("UILobbyView/moreModes", views::UIChooseFightModeView);
  Open("UIChooseFightModeView/room", views::UIChooseFunModeView);
  AwaitText("Shuffle", "UIChooseFunModeView/cardBag");
  Photograph("UIChooseFunModeView-cards");
  Open("UIChooseFunModeView/props", views::UIRoomView);
  AwaitText("Bomb", "UIRoomView/cardBag");
  Photograph("UIRoomView-cards");
  Open("UIRoomView/cardBag/slot0", views::UIBagView);
  Photograph(views::UIBagView);

  Open("UIBagView/UnlimitPowerProps/icon", views::UIUseBagItemView);
  // One press lowers the count from the three held to two, which leaves one in the bag after use.
  Click("UIUseBagItemView/count/m_btnDec");
  Photograph(views::UIUseBagItemView);
  Click("UIUseBagItemView/use");
  AwaitClosed(views::UIUseBagItemView);
  AwaitToast("Endless Energy");
  Await([&] { return MyRecord().GetPropsRecord("UnlimitPowerProps")->Count() == 1; }, "two used");
  EXPECT_TRUE(MyRecord().Buffs.ContainsKey("UnlimitPowerBuff"));

  // A ticket is not used up here: its button jumps to the draw view, which is shut again without a
  // draw.
  Open("UIBagView/ChaseTicketProps/use", views::UISlotCardView);
  Shut(views::UISlotCardView);
  Click("UIBagView/cards");
  AwaitNode("UIBagView/cardsPage/ZhaDanCard");
  Photograph("UIBagView-cards");
  Shut(views::UIBagView);
}

// A fight with power-ups gives the newcomer the skills of the cards in their suit, and those of a card worn since.
using CardFightJourney = support::FightJourney;

TEST_F(CardFightJourney, APowerUpFightCarriesTheCardsOfTheSuit) {
  Play();
  Open("UILobbyView/cards", views::UICardView);
  Open("UICardView/ZhiNanZhenCard", views::UICardInfoView);
  Open("UICardInfoView/use", views::UICardWearView);
  Click("UICardWearView/carryBag/slot1");  // in place of Shuffle
  AwaitClosed(views::UICardWearView);
  Shut(views::UICardInfoView);
  Shut(views::UICardView);

  StartMatch("Map_Fun_Solo_Props");
  std::vector<std::string> skills;
  for (const auto& button : SkillButtons()) skills.push_back(button->Skill()->Define()->Name);
  // A superset, as the match may show buttons for other skills too. One name comes from a card
  // already in the suit, the other from the card just worn.
  EXPECT_THAT(skills, testing::IsSupersetOf({"ZhaDan_1", "ZhiNanZhen_1"}));
  // The replaced card's skill must be gone, which shows that the slot was overwritten and the new
  // card not merely added.
  EXPECT_THAT(skills, testing::Not(testing::Contains("ChongLie_1")));
  Escape();
}

}  // namespace
}  // namespace client
