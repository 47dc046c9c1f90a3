/*
 * Grants the spoils of lost ranked fights straight to a player, with no server process, and reads
 * the outcome from that player's own fields. Each Lose() makes new spoils for the same player, so
 * protection used up and points earned carry over from one Grant() to the next. A bonus is used
 * between making the spoils and granting them.
 */
#include "server/fight/pvp/Spoils.h"

#include <gtest/gtest.h>

#include "models/general/EC.h"
#include "models/player/Player.h"
#include "server/core/Store.h"
#include "server/services/Newcomer.h"
#include "support/common/Folders.h"
#include "support/models/ShippedTables.h"

namespace server {
namespace {

// The foot of a division: losing 15 from here, to 255, is a fall out of it.
constexpr int32_t SilverExp = 270;

struct SpoilsTest : testing::Test {
  SpoilsTest() { Store::Instance().Open(folder.Path() / "server.db"); }  // where a ranked fight's history is kept
  ~SpoilsTest() override { Store::Instance().Close(); }

  // No chests.
  support::ShippedTables tables{{{"BoxDefines.json", "{}"}}};
  support::TemporaryFolder folder;
  Shared<Player> ann = MakeNewcomer(10000, "Ann");

  Spoils Lose(bool hasDeserted = false) const { return {ann, {GameMode::Competition, 6, 6, false, hasDeserted}}; }
};

TEST_F(SpoilsTest, AFallFromADivisionIsForgivenOnceAndThenByAnAdOnce) {
  ann->DivisionExp.Set(SilverExp);
  Lose().Grant();
  EXPECT_EQ(ann->DivisionExp(), SilverExp);

  Spoils second = Lose();
  EXPECT_LT(second.Score(), 0);
  EXPECT_EQ(second.UseBonus("ProtectDivision"), EC::Success);
  second.Grant();
  EXPECT_EQ(ann->DivisionExp(), SilverExp);

  Spoils third = Lose();
  EXPECT_EQ(third.UseBonus("ProtectDivision"), EC::InvalidOperation);
  third.Grant();
  EXPECT_EQ(ann->DivisionExp(), SilverExp - 15);
}

TEST_F(SpoilsTest, ADeserterIsNotProtectedAndPointsStopAtTheWeeksLimit) {
  ann->DivisionExp.Set(SilverExp);
  Spoils::RenewWeeklyLimit(*ann);
  const int32_t coins = ann->Coin();
  Lose(true).Grant();
  EXPECT_EQ(std::pair(ann->DivisionExp(), ann->Coin()), std::pair(SilverExp - 15, coins));

  // With room for 3 more points, even a doubled drop adds just 3 coins.
  ann->PVPWeeklyDroppedPoint.Set(ann->PVPWeeklyDropMaxPoint() - 3);
  Spoils spoils = Lose();
  spoils.UseBonus("DoubleDrop");
  spoils.Grant();
  EXPECT_EQ(ann->Coin(), coins + 3);
}

}  // namespace
}  // namespace server
