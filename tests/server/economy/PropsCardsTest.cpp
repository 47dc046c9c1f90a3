/*
 * Drives a server process through a network client to check how power-up cards are drawn,
 * composed, upgraded, worn and carried into a fight, and how bag items are used. A typical step
 * sends a request, checks the answered code, then enters the account again and compares the fresh
 * record with the one taken at the start. The shared fixture starts its server with the small
 * tables below, so that prices and counts can be worked out from them. The daily renewal of draws
 * is checked on a bare player record instead, where the day is just a number passed in.
 */
#include <gmock/gmock.h>

#include "models/economy/props/Props.h"
#include "models/economy/props/PropsCard.h"
#include "models/economy/props/PropsCardSuit.h"
#include "models/fight/props/Buff.h"
#include "models/general/EC.h"
#include "models/general/Misc.h"
#include "models/player/Player.h"
#include "serialisation/economy/PropsMessages.h"
#include "serialisation/room/MatchMessages.h"
#include "server/economy/PropsCards.h"
#include "support/models/ShippedTables.h"
#include "support/network/FightFollower.h"
#include "support/network/ProtocolClient.h"
#include "support/network/ServerProcess.h"
#include "support/network/TableOverrides.h"

namespace server {
namespace {

using testing::SizeIs;

// Clutter is made from no pieces, so that composing shows here; and a newcomer holds unlimited power to use.
const std::map<std::string, std::string> Tables{
    {"PropsCardLevelTable.json",
     R"([{"Group": "Normal", "Level": 0, "UpFragmentCount": 0, "UpCurrencyType": "Coin", "UpPrice": 100},
         {"Group": "Normal", "Level": 1, "UpFragmentCount": 10, "UpCurrencyType": "Coin", "UpPrice": 400},
         {"Group": "Normal", "Level": 2, "UpFragmentCount": 0, "UpCurrencyType": "Coin", "UpPrice": 0},
         {"Group": "Rare", "Level": 0, "UpFragmentCount": 5, "UpCurrencyType": "Coin", "UpPrice": 200},
         {"Group": "Rare", "Level": 1, "UpFragmentCount": 0, "UpCurrencyType": "Coin", "UpPrice": 0},
         {"Group": "Special", "Level": 0, "UpFragmentCount": 5, "UpCurrencyType": "Coin", "UpPrice": 300},
         {"Group": "Special", "Level": 1, "UpFragmentCount": 0, "UpCurrencyType": "Coin", "UpPrice": 0}])"},
    {"Server/Newcomer.json", R"({"Props": {"UnlimitPowerProps": 3, "HammerProps": 3, "ChaseTicketProps": 1}})"}};

// GoogleTest builds this anew for each test, so each one starts its own server and takes its own
// first record.
class PropsCardsTest : public testing::Test {
 protected:
  // The player as the server keeps them now, as entering again shows them; the new connection asks from now on.
  Shared<Player> Now() {
    // Replaces the earlier connection, so a reference into the old client must not be kept across
    // a call of Now().
    client.emplace(server);
    return client->EnterAs("Maple");
  }
  template <class Response, class Request>
  int32_t Ask(const Request& request) {
    // Drops all of the answer but its code; a test that also needs the drawn names calls the
    // client's Ask directly.
    return client->Ask<Response>(request).ErrorCode;
  }
  static int64_t StackOf(const Player& player, const std::string& props) {
    // A player without such props gives 0, so a test that goes on to use the stack first asserts
    // that the id is not 0.
    const auto stack = player.GetPropsRecord(props);
    return stack ? stack->Id() : 0;
  }

  // Members are built in the order declared, and the last one calls Now(), which needs both the
  // server and the client. Moving it above them would use them before they exist.
  support::ShippedTables tables;
  support::ServerProcess server{Tables};
  std::optional<support::ProtocolClient> client;
  // The record before any request of the test. Later amounts are stated as differences from it, so
  // it is never replaced by the newer ones.
  Shared<Player> me = Now();
};

TEST_F(PropsCardsTest, ANewcomerWearsCardsInTheOpenSlotsAndHasTheDaysFreeDraws) {
  const auto suit = me->CurrentPropsCardSuit();
  ASSERT_TRUE(suit);
  EXPECT_EQ(suit->Slot0(), "ZhaDanCard");
  EXPECT_EQ(suit->Slot1(), "ChongLieCard");
  EXPECT_TRUE(suit->Slot2().empty()) << "locked";
  EXPECT_TRUE(me->PropsCards.Find("ZhaDanCard")->IsOwned());
  EXPECT_EQ(me->ChaseFreeDrawTimes(), Misc::Get()->MaxChaseFreeDrawTimes);
}

// The three chase draws must come in this order. The first is free and starts the cool-down, the
// second takes the single ticket that the newcomer table gives, and only the third, with neither
// at hand, costs 300 coins.
TEST_F(PropsCardsTest, EachDrawIsPaidForByAFreeDrawATicketOrItsPrice) {
  const auto free = client->Ask<DrawPropsCardRspMsg>(DrawPropsCardReqMsg{PropsPackageType::Chase});
  ASSERT_EQ(free.ErrorCode, EC::Success);
  EXPECT_THAT(free.DefineNames, SizeIs(3));
  auto after = Now();
  EXPECT_EQ(after->ChaseFreeDrawTimes(), me->ChaseFreeDrawTimes() - 1);
  EXPECT_TRUE(after->InChaseFreeDrawCd());
  EXPECT_EQ(after->Coin(), me->Coin());
  // Summed over all cards rather than counted by card, so that the total is 3 even if one card was
  // drawn twice.
  int32_t pieces = 0;
  for (const auto& card : after->PropsCards.Values()) pieces += card->FragmentCount();
  EXPECT_EQ(pieces, 3);

  EXPECT_EQ(Ask<DrawPropsCardRspMsg>(DrawPropsCardReqMsg{PropsPackageType::Chase}), EC::Success);  // the ticket
  after = Now();
  EXPECT_FALSE(after->GetPropsRecord("ChaseTicketProps"));
  EXPECT_EQ(after->Coin(), me->Coin());
  EXPECT_EQ(Ask<DrawPropsCardRspMsg>(DrawPropsCardReqMsg{PropsPackageType::Chase}), EC::Success);  // coins
  EXPECT_EQ(Now()->Coin(), me->Coin() - 300);

  const auto smart = client->Ask<DrawPropsCardRspMsg>(DrawPropsCardReqMsg{PropsPackageType::Smart});
  EXPECT_THAT(smart.DefineNames, SizeIs(5));
  EXPECT_EQ(Now()->Diamond(), me->Diamond() - 30);
  // The type arrives as a plain number, so the cast sends one that must be refused just as
  // Undefined is.
  for (const auto type : {PropsPackageType::Undefined, static_cast<PropsPackageType>(7)})
    EXPECT_EQ(Ask<DrawPropsCardRspMsg>(DrawPropsCardReqMsg{type}), EC::InvalidArg);
  // The diamonds left after the smart draw pay for one speed draw but not for a second, which
  // shows that the price is checked against the balance of that moment.
  EXPECT_EQ(Ask<DrawPropsCardRspMsg>(DrawPropsCardReqMsg{PropsPackageType::Speed}), EC::Success);
  EXPECT_EQ(Ask<DrawPropsCardRspMsg>(DrawPropsCardReqMsg{PropsPackageType::Speed}), EC::DiamondNotEnough)
      << "10 diamonds are left";
}

// Composing is an upgrade from level 0. The first request follows the Normal row of level 0, with
// no pieces and 100 coins, and gives level 1. The next follows the row of level 1, which asks for
// 10 pieces that the player does not have.
TEST_F(PropsCardsTest, ACardIsComposedAndUpgradedOnlyWithItsPiecesAndPriceAndOnlyOnceUnlocked) {
  EXPECT_EQ(Ask<UpLevelPropsCardRspMsg>(UpLevelPropsCardReqMsg{"ZhangAiCard"}), EC::Success);
  auto after = Now();
  EXPECT_EQ(after->PropsCards.Find("ZhangAiCard")->Level(), 1);
  EXPECT_EQ(after->Coin(), me->Coin() - 100);
  EXPECT_EQ(Ask<UpLevelPropsCardRspMsg>(UpLevelPropsCardReqMsg{"ZhangAiCard"}), EC::PropsNotEnough);
  EXPECT_EQ(Ask<UpLevelPropsCardRspMsg>(UpLevelPropsCardReqMsg{"LuoPanCard"}), EC::PropsCardIsNotUnlocked);
  EXPECT_EQ(Ask<UpLevelPropsCardRspMsg>(UpLevelPropsCardReqMsg{"NoSuchCard"}), EC::InvalidArg);
  EXPECT_EQ(Ask<UpLevelPropsCardRspMsg>(UpLevelPropsCardReqMsg{""}), EC::InvalidArg);
}

TEST_F(PropsCardsTest, CardsAreWornIntoOpenSlotsMovedTakenOffAndSuitsChanged) {
  // The newcomer wears this card in slot 1. Wearing it in slot 0 replaces the card there and
  // empties slot 1, so one card never fills two slots of a suit.
  EXPECT_EQ(Ask<WearPropsCardRspMsg>(WearPropsCardReqMsg{"ChongLieCard", 0, 0}), EC::Success);
  auto suit = Now()->PropsCardSuits.Find(0);
  EXPECT_EQ(suit->Slot0(), "ChongLieCard");
  EXPECT_TRUE(suit->Slot1().empty()) << "it moved";

  struct Case {
    WearPropsCardReqMsg wear;
    int32_t answer;
  };
  for (const auto& [wear, answer] : {
           // The numbers are the suit and then the slot. Slot 2 exists but is locked, which has a
           // code of its own, while slots 4 and -1 and suit 3 are outside the range.
           Case{{"ZhiNanZhenCard", 0, 2}, EC::PropsCardSlotIsNotUnlocked},
           Case{{"ZhiNanZhenCard", 0, 4}, EC::InvalidArg},
           Case{{"ZhiNanZhenCard", 0, -1}, EC::InvalidArg},
           Case{{"ZhiNanZhenCard", 3, 0}, EC::InvalidArg},
           Case{{"LuoPanCard", 0, 0}, EC::InvalidArg},  // not owned
           Case{{"NoSuchCard", 0, 0}, EC::InvalidArg},
       }) {
    EXPECT_EQ(Ask<WearPropsCardRspMsg>(wear), answer) << wear.DefineName << " " << wear.SuitIndex << wear.SlotIndex;
  }
  EXPECT_EQ(Ask<UnwearPropsCardRspMsg>(UnwearPropsCardReqMsg{"ChongLieCard", 0}), EC::Success);
  // The card is no longer worn, so taking it off twice is an error and not a silent success.
  EXPECT_EQ(Ask<UnwearPropsCardRspMsg>(UnwearPropsCardReqMsg{"ChongLieCard", 0}), EC::InvalidArg);
  EXPECT_EQ(Ask<UnwearPropsCardRspMsg>(UnwearPropsCardReqMsg{"", 0}), EC::InvalidArg);
  EXPECT_TRUE(Now()->PropsCardSuits.Find(0)->Slot0().empty());

  // Suit 2 is the last valid index, as 3 is refused; the refusal must also leave the chosen 2 in
  // place.
  EXPECT_EQ(Ask<SetCurrentPropsCardSuitIndexRspMsg>(SetCurrentPropsCardSuitIndexReqMsg{2}), EC::Success);
  EXPECT_EQ(Ask<SetCurrentPropsCardSuitIndexRspMsg>(SetCurrentPropsCardSuitIndexReqMsg{3}), EC::InvalidArg);
  EXPECT_EQ(Now()->CurrentPropsCardSuitIndex(), 2);
}

TEST_F(PropsCardsTest, BagItemsAreUsedByTheCountAskedWhenTheyCanBe) {
  const int64_t power = StackOf(*me, "UnlimitPowerProps");
  ASSERT_NE(power, 0);
  EXPECT_EQ(Ask<UsePropsRspMsg>(UsePropsReqMsg{power, 2}), EC::Success);
  auto after = Now();
  // The newcomer table gives 3, and 2 were used.
  EXPECT_EQ(after->PropsRecords.Find(power)->Count(), 1);
  ASSERT_TRUE(after->Buffs.ContainsKey("UnlimitPowerBuff"));
  EXPECT_FALSE(after->Buffs.Find("UnlimitPowerBuff")->IsExpired());

  struct Case {
    UsePropsReqMsg use;
    int32_t answer;
  };
  for (const auto& [use, answer] : {
           // One is left, so asking for two must be refused whole rather than using up the one.
           Case{{power, 2}, EC::PropsNotEnough},
           Case{{power, 0}, EC::InvalidArg},
           Case{{power, -1}, EC::InvalidArg},
           Case{{StackOf(*me, "HammerProps"), 1}, EC::InvalidOperation},       // not from the bag
           Case{{StackOf(*me, "ChaseTicketProps"), 1}, EC::InvalidOperation},  // it leads to the packs
           Case{{987654, 1}, EC::PropsNotExists},
       }) {
    EXPECT_EQ(Ask<UsePropsRspMsg>(use), answer) << use.Id << " " << use.Count;
  }
  // Succeeds only if none of the refused requests above took the last item. The stack is then
  // removed from the record, not kept with a count of 0.
  EXPECT_EQ(Ask<UsePropsRspMsg>(UsePropsReqMsg{power, 1}), EC::Success);
  EXPECT_FALSE(Now()->PropsRecords.ContainsKey(power)) << "the last one";
}

// A spent day's draws, the free ones and their cool-down too, come back on the next day, once.
TEST(CardDrawsTest, TheDaysDrawsComeBackTheNextDay) {
  support::ShippedTables tables;
  const Misc& misc = *Misc::Get();
  Player player;
  // The first call for a fresh player counts as a new day; the number 500 matters only in
  // comparison with the days passed later.
  ASSERT_TRUE(RenewCardDraws(player, 500));
  player.ChaseFreeDrawTimes.Set(0);
  // Puts the end of the cool-down as far ahead as the type allows, so that only the renewal, and
  // not the passing of time, can end it.
  player.ChaseFreeDrawCdExpiredTimestamp.Set(INT32_MAX);
  player.RemainingSmartDrawTimes.Set(0);
  EXPECT_FALSE(RenewCardDraws(player, 500)) << "once a day";
  EXPECT_EQ(player.ChaseFreeDrawTimes(), 0);

  ASSERT_TRUE(RenewCardDraws(player, 501));
  EXPECT_EQ(player.ChaseFreeDrawTimes(), misc.MaxChaseFreeDrawTimes);
  EXPECT_FALSE(player.InChaseFreeDrawCd());
  EXPECT_EQ(player.RemainingSmartDrawTimes(), misc.MaxSmartDrawTimes);
}

// The fight with power-ups gives a player the skills of the cards that their current suit carries.
TEST(PropsCardsFightTest, APowerUpFightCarriesTheNewcomersCards) {
  support::ShippedTables tables;
  support::ServerProcess server(support::BriskFights("Board_Picnic", 100));
  support::FightFollower ann(server, "Ann");
  ann.Do<StartFightQuickMatchRspMsg>(StartFightQuickMatchReqMsg{"Map_Fun_Solo_Props"});
  ann.StartBattle();
  std::vector<std::string> skills;
  for (const auto& [id, status] : ann.Context()->PropsSkillsStatus) skills.push_back(status->DefineName());
  // A superset is asked for, so other skills in the fight do not fail the test.
  EXPECT_THAT(skills, testing::IsSupersetOf({"ZhaDan_1", "ChongLie_1"}));
}

}  // namespace
}  // namespace server
