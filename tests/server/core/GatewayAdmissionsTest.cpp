#include "server/core/GatewayAdmissions.h"

#include <gmock/gmock.h>

#include <set>

#include "common/core/Format.h"
#include "common/core/time/Clock.h"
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

// Every local player comes from 127.0.0.1, and anything else on the machine may come from there too: a stranger that
// held 16 silent connections, or 32 of any kind, had every newcomer of the address refused. Now at the address's bounds
// its own oldest that has proved nothing and is past its grace gives way to each newcomer, silent before heard, and a
// newcomer is let in past the bounds when none may.
TEST(GatewayAdmissions, AnAddressAtItsBoundsMakesItsOwnGiveWayAndRefusesNoNewcomer) {
  enum class Kind { Silent, Heard, UnderWay, SignedIn, Entered };
  struct Case {
    const char* what;
    std::vector<std::pair<Kind, int32_t>> held;  // from 127.0.0.1, in the order in which they came
    int64_t ageMs;                               // of those held, when the newcomers come
    int32_t newcomers;
    std::vector<size_t> leaving;  // of those held
  };
  const Case cases[] = {
      {"sixteen silent strangers", {{Kind::Silent, 16}}, 2000, 1, {0}},
      {"thirty-two of any kind", {{Kind::Entered, 16}, {Kind::Heard, 16}}, 2000, 1, {16}},
      {"silent before heard, the oldest first", {{Kind::Heard, 8}, {Kind::Silent, 8}}, 2000, 2, {8, 9}},
      {"under way, signed in and in the game keep their place",
       {{Kind::UnderWay, 8}, {Kind::SignedIn, 8}, {Kind::Entered, 16}},
       2000,
       3,
       {}},
      {"fifty players at once, within their grace", {{Kind::Silent, 25}, {Kind::Heard, 24}}, 1999, 1, {}},
      {"a crowd let in within its grace, once it has aged, one for each newcomer",
       {{Kind::Silent, 40}},
       2000,
       3,
       {0, 1, 2}},
  };
  const GatewayTuning tuning{.ConnectionsPerAddress = 32, .UnenteredPerAddress = 16, .NewcomerGrace = 2000};
  Clock::Freeze();
  for (const Case& c : cases) {
    const support::LogCapture log;
    Admissions admissions;
    std::vector<Shared<Peer>> held;
    for (const auto& [kind, count] : c.held) {
      for (int32_t i = 0; i < count; ++i) {
        Peer* const peer = held.emplace_back(New<Peer>("127.0.0.1")).Get();
        EXPECT_TRUE(admissions.Admit(held.back(), "127.0.0.1", tuning)) << c.what;
        if (kind != Kind::Silent) admissions.Hear(peer);
        if (kind == Kind::UnderWay) admissions.SetUnderWay(peer, true);
        if (kind == Kind::SignedIn) admissions.SetSignedIn(peer, true);
        if (kind == Kind::Entered) admissions.Enter(peer);
      }
    }
    Clock::Advance(TimeSpan::FromMilliseconds(static_cast<double>(c.ageMs)));
    std::vector<Shared<Peer>> newcomers;
    for (int32_t i = 0; i < c.newcomers; ++i) {
      newcomers.push_back(New<Peer>("127.0.0.1"));
      EXPECT_TRUE(admissions.Admit(newcomers.back(), "127.0.0.1", tuning)) << c.what;
    }
    std::vector<size_t> left;
    for (size_t i = 0; i < held.size(); ++i) {
      if (held[i]->Left) left.push_back(i);
    }
    EXPECT_EQ(left, c.leaving) << c.what;
    for (const auto& newcomer : newcomers) EXPECT_FALSE(newcomer->Left) << c.what;
    EXPECT_EQ(log.Warnings().size(), c.leaving.empty() ? 0U : 1U) << c.what;
  }
  Clock::Freeze(false);
}

// One that has been told to give way, and has not gone yet, no longer counts against its address.
TEST(GatewayAdmissions, OneThatGivesWayCountsNoMoreAtItsAddress) {
  const support::LogCapture log;
  Admissions admissions;
  const GatewayTuning tuning{.ConnectionsPerAddress = 4};
  std::vector<Shared<Peer>> peers;
  const auto admit = [&] {
    peers.push_back(New<Peer>("127.0.0.1"));
    EXPECT_TRUE(admissions.Admit(peers.back(), "127.0.0.1", tuning));
    admissions.Hear(peers.back().Get());
    return peers.back().Get();
  };
  Peer* const entered = admit();
  admissions.Enter(entered);
  admissions.Enter(admit());
  Peer* const oldest = admit();
  Peer* const next = admit();
  admissions.Enter(admit());
  EXPECT_TRUE(oldest->Left);
  admissions.Release(entered);
  admit();  // the address holds three beside the one going
  EXPECT_FALSE(next->Left);
}

// Past the bound of all that have not entered, one that has proved a password gives way only when none that has proved
// nothing may, whatever its group holds; then the oldest of the largest group.
TEST(GatewayAdmissions, ThoseThatHaveSignedInGiveWayLast) {
  const support::LogCapture log;
  Admissions admissions;
  const GatewayTuning tuning{.AllUnentered = 3};
  std::vector<Shared<Peer>> peers;
  const auto admit = [&](const char* address) {
    const auto& peer = peers.emplace_back(New<Peer>(address));
    EXPECT_TRUE(admissions.Admit(peer, address, tuning)) << address;
    admissions.Hear(peer.Get());
    return peer.Get();
  };
  Peer* const signedIn = admit("127.4.0.1");
  admissions.SetSignedIn(signedIn, true);
  Peer* const alsoSignedIn = admit("127.4.0.2");
  admissions.SetSignedIn(alsoSignedIn, true);
  Peer* const talking = admit("127.5.0.1");
  admit("127.6.0.1");
  EXPECT_TRUE(talking->Left) << "of a smaller group, as it has proved nothing";
  EXPECT_FALSE(signedIn->Left);
  admissions.Release(talking);
  admissions.SetSignedIn(peers.back().Get(), true);
  admit("127.7.0.1");
  EXPECT_TRUE(signedIn->Left) << "the oldest of the largest group, once all have signed in";
  EXPECT_FALSE(alsoSignedIn->Left);
}

// When all that might give way have their sign-ins under way, a newcomer is refused, once with a warning, which the
// places that a crowd's releases open one by one do not repeat.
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
  admissions.Release(peers[0].Get());
  for (const char* address : {"127.7.0.1", "127.7.0.2"}) {
    peers.push_back(New<Peer>(address));
    if (admissions.Admit(peers.back(), address, tuning)) {
      admissions.Hear(peers.back().Get());
      admissions.SetUnderWay(peers.back().Get(), true);
    }
  }
  EXPECT_FALSE(admissions.Admit(New<Peer>("127.7.0.3"), "127.7.0.3", tuning));
  EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::HasSubstr("having their sign-ins under way")));
}

}  // namespace
}  // namespace server
