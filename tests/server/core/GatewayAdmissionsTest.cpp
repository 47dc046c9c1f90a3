#include "server/core/GatewayAdmissions.h"

#include <gmock/gmock.h>

#include <set>

#include "common/core/Format.h"
#include "server/core/SourceGroup.h"
#include "support/common/LogCapture.h"

namespace server {
namespace {

// A connection that only notes that it was told to go.
class Peer : public INetConnection {
 public:
  explicit Peer(std::string address) : m_address(std::move(address)) {}

  bool Connected() const override { return !Left; }
  IPEndPoint RemoteEndPoint() const override { return {m_address, 1000}; }
  IPEndPoint LocalEndPoint() const override { return {}; }
  void Disconnect() override { Left = true; }
  bool Send(ByteSpan) override { return true; }

  bool Left = false;

 private:
  std::string m_address;
};

TEST(GatewaySourceGroups, AreTheNetworksThatAddressesBelongTo) {
  const std::pair<const char*, const char*> groups[] = {
      {"127.4.9.1", "127.4.0.0/16"},     {"::ffff:127.4.0.1", "127.4.0.0/16"}, {"2001:db8:aa:1::5", "2001:DB8:AA::/48"},
      {"fe80::1%eth0", "FE80:0:0::/48"}, {"not an address", "not an address"},
  };
  for (const auto& [address, group] : groups) EXPECT_EQ(SourceGroupOf(address), group) << address;
}

// Past the bound of all that have not entered, the group that holds the most of them gives way, its oldest first, and
// never a sign-in under way; of groups as large, the one that grew last. So a player from a small group
// keeps his place whatever a crowd does, as long as the crowd is larger.
TEST(GatewayAdmissions, TheLargestGroupGivesWayAndNotASmallOneNorASignInUnderWay) {
  const support::LogCapture log;
  Admissions admissions;
  const GatewayTuning tuning{.AllUnentered = 4};
  std::vector<Shared<Peer>> peers;
  const auto admit = [&](const char* address) {
    const auto& peer = peers.emplace_back(New<Peer>(address));
    EXPECT_TRUE(admissions.Admit(peer, address, tuning)) << address;
    return peer.Get();
  };
  const auto leave = [&](Peer* peer) {
    EXPECT_TRUE(peer->Left);
    admissions.Release(peer);
  };
  Peer* const entered = admit("127.6.0.1");  // no longer counted once it has entered
  admissions.Enter(entered);
  Peer* const player = admit("127.3.0.1");  // the oldest of those that have not
  Peer* const signingIn = admit("127.4.0.1");
  admissions.Hear(signingIn);
  admissions.SetUnderWay(signingIn, true);
  Peer* const talking = admit("127.4.0.2");
  Peer* const talkingToo = admit("127.4.1.1");
  admissions.Hear(talking);
  admissions.Hear(talkingToo);

  admit("127.5.0.1");
  EXPECT_TRUE(talking->Left) << "the oldest of the largest group that may go";
  leave(talking);
  admit("127.6.0.2");
  EXPECT_TRUE(talkingToo->Left) << "its group, smaller now, is still the largest";
  leave(talkingToo);
  Peer* const lastGrown = peers.back().Get();
  admit("127.8.0.1");  // each group holds one, the newcomer's too: the one that grew last before it gives way
  EXPECT_TRUE(lastGrown->Left);
  leave(lastGrown);

  EXPECT_FALSE(player->Left);
  EXPECT_FALSE(signingIn->Left);
  EXPECT_FALSE(entered->Left);
  admissions.SetUnderWay(signingIn, false);
  admit("127.4.0.3");  // its group, with the newcomer, the largest again, and its sign-in answered
  EXPECT_TRUE(signingIn->Left);
  EXPECT_FALSE(player->Left);
  EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::HasSubstr("give way, 4 of them being open")));
}

// Every honest local player comes from 127.0.0.1, and a crowd may take any other address of 127.0.0.0/16: the group's
// oldest once gave way, and the players' newcomer was the oldest within a few of the crowd's. Now the crowd's addresses
// give way before the one that has players in the game, and the largest address before a smaller one.
TEST(GatewayAdmissions, ACrowdInsideThePlayersNetworkGivesWayBeforeTheirAddress) {
  struct Case {
    const char* what;
    bool playerInGame;
    int32_t addresses;
  };
  for (const Case c : {Case{"a crowd of an address each, beside a player in the game", true, 60},
                       Case{"a crowd of two addresses, before anyone is in the game", false, 2}}) {
    const support::LogCapture log;
    Admissions admissions;
    const GatewayTuning tuning{.AllUnentered = 6};
    std::vector<Shared<Peer>> peers;
    std::set<const Peer*> released;
    const auto admit = [&](const std::string& address) {
      const auto& peer = peers.emplace_back(New<Peer>(address));
      EXPECT_TRUE(admissions.Admit(peer, address, tuning)) << c.what << ": " << address;
      return peer.Get();
    };
    if (c.playerInGame) admissions.Enter(admit("127.0.0.1"));
    Peer* const newcomer = admit("127.0.0.1");
    admissions.Hear(newcomer);
    for (int32_t i = 0; i < 60; ++i) {
      Peer* const stranger = admit(Format("127.0.9.{0}", 1 + i % c.addresses));
      admissions.Hear(stranger);
      for (const auto& peer : peers) {
        if (peer->Left && released.insert(peer.Get()).second) admissions.Release(peer.Get());
      }
    }
    EXPECT_FALSE(newcomer->Left) << c.what;
    EXPECT_EQ(peers.size() - released.size(), c.playerInGame ? 7u : 6u) << c.what;
  }
}

// When all that might give way have their sign-ins under way, a newcomer is refused, once with a warning.
TEST(GatewayAdmissions, ANewcomerWaitsForSignInsUnderWay) {
  const support::LogCapture log;
  Admissions admissions;
  const GatewayTuning tuning{.AllUnentered = 2};
  std::vector<Shared<Peer>> peers;
  for (const char* address : {"127.4.0.1", "127.5.0.1", "127.6.0.1", "127.6.0.2"}) {
    peers.push_back(New<Peer>(address));
    const bool admitted = admissions.Admit(peers.back(), address, tuning);
    EXPECT_EQ(admitted, peers.size() <= 2) << address;
    if (admitted) {
      admissions.Hear(peers.back().Get());
      admissions.SetUnderWay(peers.back().Get(), true);
    }
  }
  EXPECT_FALSE(peers[0]->Left);
  EXPECT_FALSE(peers[1]->Left);
  EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::HasSubstr("having their sign-ins under way")));
}

}  // namespace
}  // namespace server
