/*
 * Links pairs over a slowed connection and checks that the screen clears each pair at the press,
 * while the grid keeps counting its cells until the server answers.
 */
#include <gmock/gmock.h>

#include "journeys/support/FightJourney.h"
#include "support/network/DelayedRelay.h"

namespace client {
namespace {

using namespace std::chrono;

// The client reaches the gateway through a relay that adds 200 ms to every round trip.
struct SlowNetworkJourney : support::FightJourney {
  // The relay member, built from the base's server, exists before this body runs.
  SlowNetworkJourney() { SetGateway(relay.Url()); }

  support::DelayedRelay relay{server.Url("tcp"), 100ms};
};

TEST_F(SlowNetworkJourney, APredictedPairIsGoneInTheFrameOfTheSecondPress) {
  Play();
  StartMatch("Map_Fun_Solo");
  for (int pair = 0; pair < 3; ++pair) {
    SCOPED_TRACE(pair);
    const LineCellPair move = *FindMove();
    const auto confirmed = Fight().MyLineGrid()->GetCell(move.EndCell->Id());
    const int32_t left = Fight().MyLineGrid()->DestroyableCellsCount();
    Tap(*move.StartCell);
    const auto pressed = steady_clock::now();
    // Pressed but not yet released, so the checks up to Release see the effect of the press alone.
    driver->Press(Board().CellCtrller()->PositionOf(move.EndCell->LinePoint()));
    EXPECT_FALSE(Looks(*move.StartCell, "filled") || Looks(*move.EndCell, "filled"));
    // With 40 cells left, the label already says 38 while the grid still counts 40.
    EXPECT_TRUE(driver->Shows(Format("{0} left", left - 2)));
    EXPECT_EQ(Fight().MyLineGrid()->DestroyableCellsCount(), left) << "the server has yet to answer";
    driver->Release();

    Await([&] { return confirmed->IsEmpty(); }, "the server's answer", 10);
    EXPECT_GE(steady_clock::now() - pressed, 200ms) << "the relay holds every byte";
    EXPECT_FALSE(Looks(*move.StartCell, "filled") || Looks(*move.EndCell, "filled")) << "nothing comes back";
  }
  // All three pairs went over one connection, without a reconnect.
  EXPECT_EQ(relay.ConnectionCount(), 1);
}

}  // namespace
}  // namespace client
