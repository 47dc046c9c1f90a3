#include "server/core/GatewayAdmissions.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <atomic>
#include <map>
#include <memory>
#include <set>

#include "common/core/Format.h"
#include "common/core/time/Clock.h"
#include "server/core/SourceGroup.h"
#include "support/common/LogCapture.h"

namespace server {
namespace {

using common::GiveWayNumbers;
using common::Kept;

// A connection that only notes that it was told to go.
class Peer : public INetConnection {
 public:
  explicit Peer(std::string address) : m_address(std::move(address)) {}

  bool Connected() const override { return !Left; }
  IPEndPoint RemoteEndPoint() const override { return {m_address, 1000}; }
  IPEndPoint LocalEndPoint() const override { return {}; }
  void Disconnect() override { Left = true; }
  bool Send(ByteSpan) override { return true; }
  bool HasUnread() override { return Unread; }

  bool Left = false;
  bool Unread = false;  // what it sent waits to be read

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

// Past the bound of all that have not entered, the group that holds the most of them gives way, the newcomer counting
// in its own, those that have done nothing since they came first, and of them and then of the rest the one whose last
// step toward the game is the oldest. So a player from a small group keeps his place whatever a crowd does, as long as
// the crowd is larger, and one on his way keeps his behind those that made no step.
TEST(GatewayAdmissions, TheLargestGroupGivesWayItsOldestStepFirst) {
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
  Peer* const player = admit("127.3.0.1");
  Peer* const oldOfCrowd = admit("127.4.0.1");
  Peer* const talking = admit("127.4.0.2");
  Peer* const talkingToo = admit("127.4.1.1");

  admissions.Step(oldOfCrowd);
  admit("127.5.0.1");
  EXPECT_TRUE(talking->Left) << "the oldest step of the largest group, as the oldest has made one since";
  leave(talking);
  Peer* const idle = admit("127.4.2.1");  // its own group, with it, is the largest: its oldest step but itself goes
  EXPECT_TRUE(talkingToo->Left);
  leave(talkingToo);
  admit("127.8.0.1");
  EXPECT_TRUE(idle->Left) << "the younger, as it has done nothing since it came and the other has stepped";
  EXPECT_FALSE(oldOfCrowd->Left);
  leave(idle);
  EXPECT_FALSE(player->Left) << "the oldest of all, in a small group";
  EXPECT_FALSE(entered->Left);
  EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::HasSubstr("give way, 4 of them being open")));
}

// A crowd that has every one of its connections signing in, or signed in, keeps only the oldest few of them by those
// signs: the rest give way to newcomers, of the crowd's group first and the oldest step first, and no newcomer is
// refused while they stand. One that has signed in keeps its place for its grace, and goes before any other once it has
// stayed out of the game past it. Every one kept, a newcomer is refused, and a spell of refusals is told once when it
// begins, counted once a quiet time, and told once more when it has ended.
TEST(GatewayAdmissions, SignsKeepOnlyTheirOldestFewAndRefusalsAreToldOnce) {
  const Kept kept = Admissions::KeptBy({});
  const auto underWay = kept[common::Keeps::UnderWay], signedIn = kept[common::Keeps::SignedIn];
  const auto waiting = kept.Waiting;
  const auto all = static_cast<int32_t>(underWay + waiting + signedIn + 8);
  const GatewayTuning tuning{.AllUnentered = all};
  Clock::Freeze();
  {
    support::LogCapture log;
    Admissions admissions;
    std::vector<Shared<Peer>> crowd;
    const auto admit = [&](const std::string& address) {
      crowd.push_back(New<Peer>(address));
      return admissions.Admit(crowd.back(), address, tuning);
    };
    ASSERT_TRUE(admit("127.0.0.1"));
    Peer* const player = crowd.back().Get();
    admissions.SetUnderWay(player, true);
    for (int32_t i = 0; i < all - 1; ++i) {
      ASSERT_TRUE(admit(Format("127.9.{0}.{1}", i / 250, 1 + i % 250)));
      if (static_cast<size_t>(i) < underWay + waiting + signedIn) {
        admissions.SetUnderWay(crowd.back().Get(), true);
      } else {
        admissions.SetSignedIn(crowd.back().Get(), true);
      }
    }
    // The player's sign-in is among the oldest under way; of the crowd, the oldest under way beyond the few that the
    // sign keeps and the few that go after the rest goes, but for one that has made a step since, one for each
    // newcomer: not one that signed in within its grace, and no newcomer is refused.
    const size_t beyond = underWay + waiting;
    admissions.Step(crowd[beyond].Get());
    for (int32_t i = 0; i < 20; ++i) {
      ASSERT_TRUE(admit(Format("127.9.200.{0}", 1 + i))) << "refused while one that is not kept stands";
      admissions.SetUnderWay(crowd.back().Get(), true);
    }
    const auto gone = [&](size_t from, size_t to) {
      size_t left = 0;
      for (size_t i = from; i < to; ++i) left += crowd[i]->Left ? 1 : 0;
      return left;
    };
    const size_t old = beyond + signedIn + 8;
    EXPECT_FALSE(player->Left);
    EXPECT_FALSE(crowd[beyond]->Left) << "its step keeps its place";
    EXPECT_EQ(gone(beyond + 1, beyond + 21), 20U) << "the oldest under way beyond the few";
    EXPECT_EQ(gone(0, old), 20U);
    for (const auto& peer : crowd) {
      if (peer->Left) admissions.Release(peer.Get());
    }
    // Past their grace, those that have signed in go first, though they are the oldest of all.
    Clock::Advance(TimeSpan::FromMilliseconds(static_cast<double>(GiveWayNumbers::SignedInGraceMs)));
    ASSERT_TRUE(admit("127.9.201.1"));
    EXPECT_TRUE(crowd[beyond + signedIn + 1]->Left) << "the oldest that has overstayed";
    admissions.Release(crowd[beyond + signedIn + 1].Get());
    EXPECT_EQ(gone(beyond + signedIn + 2, beyond + signedIn + 8), 0U);
    log.Clear();

    // With every one that might go kept, newcomers are refused, and the refusals told in four lines over 25 s.
    Admissions kept;
    std::vector<Shared<Peer>> held;
    const GatewayTuning small{.AllUnentered = 4};
    for (int32_t i = 0; i < 4; ++i) {
      held.push_back(New<Peer>(Format("127.4.0.{0}", 1 + i)));
      ASSERT_TRUE(kept.Admit(held.back(), Format("127.4.0.{0}", 1 + i), small));
      kept.SetUnderWay(held.back().Get(), true);
    }
    for (int32_t second = 0; second < 15; ++second) {
      for (int32_t i = 0; i < 50; ++i) EXPECT_FALSE(kept.Admit(New<Peer>("127.5.0.1"), "127.5.0.1", small));
      Clock::Advance(TimeSpan::FromSeconds(1));
    }
    Clock::Advance(TimeSpan::FromMilliseconds(static_cast<double>(Admissions::QuietMs)));
    kept.SetUnderWay(held[0].Get(), false);
    EXPECT_TRUE(kept.Admit(New<Peer>("127.5.0.1"), "127.5.0.1", small));
    EXPECT_THAT(log.Warnings(),
                testing::ElementsAre(testing::HasSubstr("Refusing connections, every one that has not entered the game "
                                                        "being kept by its signs: 4 that have not entered"),
                                     testing::HasSubstr("500 times more in the last 10 s, still going on"),
                                     testing::HasSubstr("give way")));
    EXPECT_THAT(log.Lines(common::LogType::Info),
                testing::ElementsAre(testing::HasSubstr("over, after 750 times in 25 s")));
    for (const auto& peer : held) EXPECT_EQ(peer->Left, peer == held[0]);
  }
  Clock::Release();
}

// A crowd whose every connection keeps a hash waiting, from addresses of its own in one /16, holds the places that its
// sign keeps and those of the tier of those that wait, and no more: the rest of it gives way to its own newcomers,
// while a returning player's connection, between its opening and his known device's sign-in and after it, keeps its
// place.
TEST(GatewayAdmissions, ACrowdOfWaitingHashesLeavesAReturningPlayerHisPlace) {
  const Kept kept = Admissions::KeptBy({});
  const GatewayTuning tuning{.AllUnentered = static_cast<int32_t>(kept[common::Keeps::UnderWay] + kept.Waiting + 8)};
  Clock::Freeze();
  {
    Admissions admissions;
    std::vector<Shared<Peer>> crowd;
    const auto come = [&](int32_t count) {
      for (int32_t i = 0; i < count; ++i) {
        const std::string address = Format("127.9.{0}.{1}", crowd.size() / 250, 1 + crowd.size() % 250);
        crowd.push_back(New<Peer>(address));
        ASSERT_TRUE(admissions.Admit(crowd.back(), address, tuning));
        admissions.SetUnderWay(crowd.back().Get(), true);
      }
    };
    come(tuning.AllUnentered);
    const auto player = New<Peer>("127.0.0.1");
    ASSERT_TRUE(admissions.Admit(player, "127.0.0.1", tuning));
    come(100);
    EXPECT_FALSE(player->Left) << "between his opening and his sign-in";
    admissions.SetSignedIn(player.Get(), true, false, true);
    Clock::Advance(TimeSpan::FromMilliseconds(static_cast<double>(GiveWayNumbers::SignedInGraceMs - 1)));
    come(100);
    EXPECT_FALSE(player->Left) << "signed in from his known device, within his grace";
    size_t left = 0;
    for (size_t i = 0; i < kept[common::Keeps::UnderWay] + kept.Waiting; ++i) left += crowd[i]->Left ? 1 : 0;
    EXPECT_EQ(left, 0U) << "the crowd's oldest, kept by the sign and in the tier of those that wait";
  }
  Clock::Release();
}

// Every honest local player comes from 127.0.0.1, and a crowd may take any other address of 127.0.0.0/16, the same
// source group, each of its newcomers making room for the next. The players' newcomer who comes in the midst of it
// keeps his place while a player is in the game from his address, or has entered from it within the hour; before any
// has, his address is one of the crowd's.
TEST(GatewayAdmissions, ACrowdInsideThePlayersNetworkGivesWayBeforeTheirAddress) {
  enum class Before { InTheGame, EnteredAndLeft, EnteredLongAgo, Nothing };
  struct Case {
    const char* what;
    Before before;
    bool kept;
  };
  const Case cases[] = {{"beside a player in the game", Before::InTheGame, true},
                        {"after a player has entered and left", Before::EnteredAndLeft, true},
                        {"an hour after a player entered and left", Before::EnteredLongAgo, false},
                        {"before any player has entered", Before::Nothing, false}};
  Clock::Freeze();
  for (const Case& c : cases) {
    const support::LogCapture log;
    Admissions admissions;
    const GatewayTuning tuning{.ConnectionsPerAddress = 32, .AllUnentered = 6};
    std::vector<Shared<Peer>> peers;
    std::set<const Peer*> released;
    const auto admit = [&](const std::string& address) {
      const auto& peer = peers.emplace_back(New<Peer>(address));
      EXPECT_TRUE(admissions.Admit(peer, address, tuning)) << c.what << ": " << address;
      for (const auto& held : peers) {
        if (held->Left && released.insert(held.Get()).second) admissions.Release(held.Get());
      }
      return peer.Get();
    };
    if (c.before != Before::Nothing) {
      Peer* const player = admit("127.0.0.1");
      admissions.Enter(player);
      if (c.before != Before::InTheGame) admissions.Release(player);
      if (c.before == Before::EnteredLongAgo)
        Clock::Advance(TimeSpan::FromMilliseconds(static_cast<double>(GiveWayNumbers::PlayersAddressMs)));
    }
    for (int32_t i = 0; i < 30; ++i) admit(Format("127.0.9.{0}", 1 + i));
    Peer* const newcomer = admit("127.0.0.1");
    // The same sign, by which the main thread's turns take the address's requests apart from the crowd's.
    EXPECT_EQ(admissions.FromPlayersAddress(newcomer), c.kept) << c.what;
    for (int32_t i = 30; i < 60; ++i) admit(Format("127.0.9.{0}", 1 + i));
    EXPECT_EQ(newcomer->Left, !c.kept) << c.what;
  }
  Clock::Release();
}

// A newcomer whose registration is on its way, sent and not yet taken up or waiting its turn in the password queue
// beyond the oldest few that the sign and the tier of those that wait keep: the churners of his group, which never send
// nor step and come back younger than he as fast as they go, give way before him however long his turn takes, and only
// they.
TEST(GatewayAdmissions, ANewcomerWhoseRegistrationIsOnItsWayOutlastsTheChurnersOfHisGroup) {
  enum class Registration { Unread, Come, Waits };
  for (const Registration at : {Registration::Unread, Registration::Come, Registration::Waits}) {
    const bool waits = at == Registration::Waits;
    SCOPED_TRACE(waits                      ? "his registration waits in the queue"
                 : at == Registration::Come ? "his registration has come"
                                            : "his registration has arrived unread");
    const support::LogCapture log;
    const Kept kept = Admissions::KeptBy({});
    const size_t older = kept[common::Keeps::UnderWay] + kept.Waiting;
    constexpr int32_t Churners = 6;
    const GatewayTuning tuning{.AllUnentered = static_cast<int32_t>(older) + 1 + Churners};
    Admissions admissions;
    std::vector<Shared<Peer>> peers;
    const auto admit = [&](const std::string& address, std::shared_ptr<const std::atomic<int32_t>> asking = {}) {
      const auto& peer = peers.emplace_back(New<Peer>(address));
      EXPECT_TRUE(admissions.Admit(peer, address, tuning, std::move(asking))) << address;
      return peer.Get();
    };
    // Registrants whose hashes have waited longer, over the groups: the places that the sign and the tier keep.
    for (size_t i = 0; i < older; ++i) admissions.SetUnderWay(admit(Format("127.{0}.202.1", 2 + i % 200)), true);
    const auto registration = std::make_shared<std::atomic<int32_t>>(at == Registration::Come ? 1 : 0);
    Peer* const newcomer = admit("127.0.150.1", registration);
    newcomer->Unread = at == Registration::Unread;
    admissions.SetUnderWay(newcomer, waits);
    // Three churners in his group and three in another, each opened again at its address as soon as it goes.
    std::vector<std::string> churners(Churners);
    for (int32_t i = 0; i < Churners; ++i) churners[static_cast<size_t>(i)] = Format("127.{0}.200.{1}", i % 2, 1 + i);
    for (const std::string& churner : churners) admit(churner);
    std::set<const Peer*> released;
    for (size_t round = 0; round < 200; ++round) {
      admit(churners[round % churners.size()]);
      ASSERT_FALSE(newcomer->Left) << "round " << round;
      size_t gone = 0;
      for (const auto& peer : peers) {
        if (!peer->Left || !released.insert(peer.Get()).second) continue;
        ++gone;
        EXPECT_THAT(peer->RemoteEndPoint().Address, testing::HasSubstr(".200.")) << "round " << round;
        admissions.Release(peer.Get());
      }
      ASSERT_EQ(gone, 1U) << "round " << round;
    }
  }
}

// Every local player comes from 127.0.0.1, and anything else on the machine may come from there too: a stranger that
// held 16 silent connections, or 32 of any kind, had every newcomer of the address refused. Now at the address's bounds
// its own that is past its grace and whose last step is the oldest gives way to each newcomer, and a newcomer is let in
// past the bounds when none may.
TEST(GatewayAdmissions, AnAddressAtItsBoundsMakesItsOwnGiveWayAndRefusesNoNewcomer) {
  enum class Kind { Silent, UnderWay, SignedIn, Entered };
  struct Case {
    const char* what;
    std::vector<std::pair<Kind, int32_t>> held;  // from 127.0.0.1, in the order in which they came
    int64_t ageMs;                               // of those held, when the newcomers come
    int32_t newcomers;
    std::vector<size_t> leaving;  // of those held
  };
  const Case cases[] = {
      {"sixteen silent strangers", {{Kind::Silent, 16}}, 2000, 1, {0}},
      {"thirty-two of any kind", {{Kind::Silent, 16}, {Kind::Entered, 16}}, 2000, 1, {0}},
      {"the oldest first, one for each newcomer", {{Kind::Silent, 16}}, 2000, 2, {0, 1}},
      {"under way, signed in and in the game keep their place",
       {{Kind::UnderWay, 8}, {Kind::SignedIn, 8}, {Kind::Entered, 16}},
       2000,
       3,
       {}},
      {"fifty players at once, within their grace", {{Kind::Silent, 49}}, 1999, 1, {}},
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
  Clock::Release();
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
    return peers.back().Get();
  };
  Peer* const entered = admit();
  admissions.Enter(entered);
  admissions.Enter(admit());
  Peer* const older = admit();
  Peer* const younger = admit();
  admissions.Enter(admit());
  EXPECT_TRUE(older->Left);
  admissions.Release(entered);
  admit();  // the address holds three beside the one going
  EXPECT_FALSE(younger->Left);
}

// When the process's files run out, the players in the game are holders too: their oldest few keep their places, and of
// the rest the crowd's group gives way, its youngest first, let go by the action given at its entry; the players' own
// keep theirs. With every one that might go kept, the newcomer is
// refused.
TEST(GatewayAdmissions, PlayersInTheGameGiveWayForFilesTheirCrowdFirst) {
  const support::LogCapture log;
  rlimit files{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
  const size_t keptInGame = Admissions::KeptBy({})[common::Keeps::InGame];
  const auto tuning = [&](size_t held) {
    return GatewayTuning{.FileReserve = static_cast<int32_t>(files.rlim_cur - held)};
  };
  const GatewayTuning full = tuning(keptInGame + 20);
  Admissions admissions;
  std::vector<Shared<Peer>> peers;
  std::map<const Peer*, int32_t> letGo;
  const auto admit = [&](const std::string& address) {
    Peer* const peer = peers.emplace_back(New<Peer>(address)).Get();
    EXPECT_TRUE(admissions.Admit(peers.back(), address, full)) << address;
    return peer;
  };
  const auto enter = [&](const std::string& address) {
    Peer* const peer = admit(address);
    admissions.Enter(peer, [&letGo, peer] { ++letGo[peer]; });
    return peer;
  };
  Peer* const player = enter("127.0.0.1");
  for (size_t i = 1; i < keptInGame; ++i) enter(Format("127.9.{0}.1", i / 10));  // the oldest, with the player
  std::vector<Peer*> crowd;
  for (size_t i = 0; i < 20; ++i) crowd.push_back(enter(Format("127.7.{0}.1", i / 10)));
  admit("127.0.0.2");
  EXPECT_THAT(letGo, testing::ElementsAre(testing::Pair(crowd.back(), 1))) << "the youngest of the crowd";
  EXPECT_FALSE(crowd.back()->Left) << "let go by its action alone";
  EXPECT_FALSE(player->Left);
  EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr("Letting players in the game give way")));

  // A player of a seasoned account who enters from 127.0.0.1 after a crowd there, beyond the oldest few, is the
  // youngest of the largest address, but gives way after every one that is not seasoned.
  Admissions shared;
  std::map<const Peer*, int32_t> sharedLetGo;
  const auto enterShared = [&](const std::string& address, bool seasoned) {
    Peer* const peer = peers.emplace_back(New<Peer>(address)).Get();
    EXPECT_TRUE(shared.Admit(peers.back(), address, full)) << address;
    shared.SetSignedIn(peer, true, seasoned);
    shared.Enter(peer, [&sharedLetGo, peer] { ++sharedLetGo[peer]; });
    return peer;
  };
  for (size_t i = 0; i < keptInGame; ++i) enterShared(Format("127.9.{0}.1", i / 10), true);
  std::vector<Peer*> atTheirAddress;
  for (size_t i = 0; i < 19; ++i) atTheirAddress.push_back(enterShared("127.0.0.1", false));
  Peer* const seasoned = enterShared("127.0.0.1", true);
  peers.push_back(New<Peer>("127.0.0.2"));
  EXPECT_TRUE(shared.Admit(peers.back(), "127.0.0.2", full));
  EXPECT_THAT(sharedLetGo, testing::ElementsAre(testing::Pair(atTheirAddress.back(), 1)))
      << "the youngest of the crowd, not the seasoned player after it";
  EXPECT_FALSE(sharedLetGo.contains(seasoned));

  // The oldest few in the game, and the newcomers, are all that hold files: the next newcomer is refused.
  Admissions kept;
  std::vector<Shared<Peer>> held;
  const GatewayTuning few = tuning(keptInGame);
  for (size_t i = 0; i < keptInGame; ++i) {
    held.push_back(New<Peer>(Format("127.8.{0}.1", i / 10)));
    ASSERT_TRUE(kept.Admit(held.back(), Format("127.8.{0}.1", i / 10), few));
    kept.Enter(held.back().Get());
  }
  EXPECT_FALSE(kept.Admit(New<Peer>("127.0.0.1"), "127.0.0.1", few));
  for (const auto& peer : held) EXPECT_FALSE(peer->Left);
}

}  // namespace
}  // namespace server
