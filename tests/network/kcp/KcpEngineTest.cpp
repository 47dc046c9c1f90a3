#include "network/kcp/KcpEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <utility>

namespace network {
namespace {

using Datagram = std::vector<uint8_t>;

// An engine whose datagrams are kept for the test to look at or to pass on.
struct Peer {
  explicit Peer(const KcpSettings& settings = {})
      : Engine(settings, [this](KcpEngine::Bytes datagram) { Sent.emplace_back(datagram.begin(), datagram.end()); }) {}

  std::vector<Datagram> Update(uint32_t now) {
    Engine.Update(now);
    return std::exchange(Sent, {});
  }

  std::vector<Datagram> Sent;
  KcpEngine Engine;
};

Datagram Segment(KcpHeader header, const Datagram& data = {}) {
  header.Conversation = 1;
  header.Length = static_cast<uint32_t>(data.size());
  Datagram datagram;
  header.AppendTo(datagram);
  datagram.insert(datagram.end(), data.begin(), data.end());
  return datagram;
}

Datagram Ack(uint32_t sequence, uint32_t timestamp = 0, uint16_t window = 64) {
  return Segment({.Command = KcpCommand::Ack, .Window = window, .Timestamp = timestamp, .Sequence = sequence});
}

// The moments before `end` at which the peer sends anything, when it sleeps just as long as Check tells it to.
std::vector<uint32_t> SendingTimes(Peer& peer, uint32_t now, uint32_t end) {
  std::vector<uint32_t> times;
  while (const auto wait = peer.Engine.Check(now)) {
    if ((now += *wait) >= end) break;
    if (!peer.Update(now).empty()) times.push_back(now);
  }
  return times;
}

TEST(KcpEngine, SpeaksTheStandardWireFormat) {
  // conv, cmd, frg, wnd, ts, sn, una, len, data
  const Datagram push{1, 0, 0, 0, 81, 0, 64, 0, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 'h', 'i'};
  const Datagram ack{1, 0, 0, 0, 82, 0, 63, 0, 4, 3, 2, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  Peer sender, receiver;
  sender.Engine.Send(Datagram{'h', 'i'});
  EXPECT_EQ(sender.Update(0x01020304), std::vector<Datagram>{push});
  receiver.Engine.Input(push, 7);
  EXPECT_EQ(receiver.Update(7), std::vector<Datagram>{ack});
  EXPECT_EQ(receiver.Engine.Receive(), (Datagram{'h', 'i'}));
  sender.Engine.Input(ack, 0x01020310);
  EXPECT_EQ(sender.Engine.Check(0x01020310), std::nullopt) << "nothing is left to wake up for";
}

// A message is not held back by the interval that a flush of acknowledgements has just begun, so a request and its
// answer cross a quiet link without waiting; acknowledgements alone still wait for the interval.
// A stranger's segments beyond its first cost nothing, and are not acknowledged, until it has answered.
TEST(KcpEngine, HoldsNothingBeyondTheFirstMessageUntilThePeerAnswers) {
  const auto push = [](uint32_t sequence, uint32_t unacknowledged = 0, uint8_t fragmentsLeft = 0) {
    return Segment({.Command = KcpCommand::Push,
                    .FragmentsLeft = fragmentsLeft,
                    .Window = 64,
                    .Sequence = sequence,
                    .Unacknowledged = unacknowledged},
                   Datagram(1000, static_cast<uint8_t>('a' + sequence)));
  };
  Peer server;
  server.Engine.HoldUntilAnswered();
  Datagram flood = push(0);
  for (uint32_t sequence = 1; sequence < 40; ++sequence) std::ranges::copy(push(sequence), std::back_inserter(flood));
  server.Engine.Input(flood, 0);
  EXPECT_EQ(server.Engine.Receive(), Datagram(1000, 'a'));
  EXPECT_FALSE(server.Engine.Receive());
  server.Engine.Send(Datagram{'o', 'k'});
  const std::vector<Datagram> answer = server.Update(0);
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0].size(), 2 * KcpHeader::Size + 2) << "an acknowledgement of the first and the answer";
  EXPECT_EQ(answer[0][KcpHeader::Size + 6], 64) << "the window told is the whole one";

  server.Engine.Input(push(1), 1);  // says nothing of the answer
  EXPECT_FALSE(server.Engine.Receive());
  EXPECT_TRUE(server.Engine.IsHolding());
  Datagram answered = push(1, 1);  // its header acknowledges the answer
  std::ranges::copy(push(2), std::back_inserter(answered));
  server.Engine.Input(answered, 2);
  EXPECT_FALSE(server.Engine.IsHolding());
  EXPECT_EQ(server.Engine.Receive(), Datagram(1000, 'b'));
  EXPECT_EQ(server.Engine.Receive(), Datagram(1000, 'c'));

  Peer fragments;  // a first message in pieces is not whole
  fragments.Engine.HoldUntilAnswered();
  fragments.Engine.Input(push(0, 0, 1), 0);
  fragments.Engine.Input(push(1), 0);
  EXPECT_FALSE(fragments.Engine.Receive());
}

// The server answers a stranger's opening in a conversation of its own, and the client follows it there; a peer that
// acknowledges what it has not read, as in the conversation of the opening, changes nothing.
TEST(KcpEngine, TheServerNamesTheConversationAndTakesNoOther) {
  Peer client, server({.Conversation = 7});
  client.Engine.FollowPeersConversation();
  server.Engine.TakeOpeningIn(1);
  server.Engine.HoldUntilAnswered();
  client.Engine.Send(Datagram{'c'});
  server.Engine.Input(client.Update(0).at(0), 0);
  EXPECT_EQ(server.Engine.Receive(), Datagram{'c'});
  server.Engine.Send(Datagram{'a'});
  const std::vector<Datagram> answer = server.Update(0);
  EXPECT_EQ(KcpHeader::Read(answer.at(0))->Conversation, 7u);

  EXPECT_EQ(server.Engine.Input(Ack(0), 1), KcpEngine::InputResult::OtherConversation) << "a blind acknowledgement";
  EXPECT_TRUE(server.Engine.IsHolding());
  client.Engine.Input(answer.at(0), 2);
  EXPECT_EQ(client.Engine.Receive(), Datagram{'a'});
  client.Engine.Send(Datagram{'d'});
  for (const Datagram& datagram : client.Update(2)) server.Engine.Input(datagram, 2);
  EXPECT_FALSE(server.Engine.IsHolding());
  EXPECT_EQ(server.Engine.Receive(), Datagram{'d'});

  Peer stranger;  // the opening's conversation, at the next sequence
  for (int i = 0; i < 3; ++i) stranger.Engine.Send(Datagram{'f'});
  for (const Datagram& datagram : stranger.Update(3)) {
    EXPECT_EQ(server.Engine.Input(datagram, 3), KcpEngine::InputResult::OtherConversation);
  }
  EXPECT_FALSE(server.Engine.Receive());
}

// Segments ahead of a missing one are kept up to the share, and those beyond it are not acknowledged, so that the
// peer sends them again; what is not yet a whole message, in order or not, never passes the largest message.
TEST(KcpEngine, KeepsToItsShareWhatComesAheadOfAMissingSegment) {
  const auto push = [](uint32_t sequence, size_t size, uint8_t fragmentsLeft = 0) {
    return Segment({.Command = KcpCommand::Push, .FragmentsLeft = fragmentsLeft, .Window = 64, .Sequence = sequence},
                   Datagram(size, static_cast<uint8_t>(sequence)));
  };
  const auto acknowledged = [](Peer& peer) {
    std::vector<uint32_t> sequences;
    peer.Engine.Flush(0);
    for (const Datagram& datagram : std::exchange(peer.Sent, {})) {
      for (KcpEngine::Bytes rest = datagram; const auto header = KcpHeader::Read(rest);) {
        if (header->Command == KcpCommand::Ack) sequences.push_back(header->Sequence);
        rest = rest.subspan(KcpHeader::Size + header->Length);
      }
    }
    return sequences;
  };

  Peer peer({.EarlyBytes = 3000});
  for (uint32_t sequence = 1; sequence <= 6; ++sequence) peer.Engine.Input(push(sequence, 1000), 0);
  EXPECT_EQ(acknowledged(peer), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(peer.Engine.HeldBytes(), 3000u);
  peer.Engine.Input(push(0, 1000), 0);
  for (uint32_t sequence = 4; sequence <= 6; ++sequence) peer.Engine.Input(push(sequence, 1000), 0);
  EXPECT_EQ(acknowledged(peer), (std::vector<uint32_t>{0, 4, 5, 6}));
  for (uint8_t sequence = 0; sequence <= 6; ++sequence) EXPECT_EQ(peer.Engine.Receive(), Datagram(1000, sequence));
  EXPECT_EQ(peer.Engine.HeldBytes(), 0u);

  Peer unfinished;  // a message that never ends, in segments larger than ours
  for (uint32_t sequence = 0; sequence < 3; ++sequence) unfinished.Engine.Input(push(sequence, 40'000, 9), 0);
  EXPECT_EQ(acknowledged(unfinished), (std::vector<uint32_t>{0, 1}));
  EXPECT_FALSE(unfinished.Engine.Receive());
  EXPECT_EQ(unfinished.Engine.HeldBytes(), 80'000u);
}

TEST(KcpEngine, SendsNewDataAtOnceButAcknowledgementsOncePerInterval) {
  Peer peer;
  peer.Engine.Input(Segment({.Command = KcpCommand::Push, .Window = 64, .Sequence = 0}, {'a'}), 100);
  EXPECT_EQ(peer.Update(100).size(), 1u) << "the acknowledgement";
  peer.Engine.Input(Segment({.Command = KcpCommand::Push, .Window = 64, .Sequence = 1}, {'b'}), 101);
  EXPECT_EQ(peer.Engine.Check(101), 9u) << "the next acknowledgement waits for the interval";
  peer.Engine.Send(Datagram{'c'});
  EXPECT_EQ(peer.Engine.Check(101), 0u);
  const auto sent = peer.Update(101);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(KcpHeader::Read(sent[0]).value().Command, KcpCommand::Ack);
  EXPECT_EQ(sent[0].size(), 2 * KcpHeader::Size + 1) << "the data goes with the acknowledgement";
}

TEST(KcpEngine, CountsFragmentsDownAndRefusesWhatCannotFitTheWindow) {
  Peer peer;
  EXPECT_EQ(peer.Engine.Send(Datagram(88'065)), KcpEngine::SendResult::TooLarge);
  peer.Engine.Send(Datagram(2 * 1376 + 1));
  std::vector<std::pair<int, size_t>> fragments;
  for (const Datagram& sent : peer.Update(0)) fragments.emplace_back(KcpHeader::Read(sent)->FragmentsLeft, sent.size());
  EXPECT_EQ(fragments, (decltype(fragments){{2, 1400}, {1, 1400}, {0, 25}}));
}

TEST(KcpEngine, RejectsFaultyDatagrams) {
  using enum KcpEngine::InputResult;
  const auto changed = [](size_t offset, uint8_t value) {
    Datagram datagram = Segment({.Command = KcpCommand::Push}, {9});
    datagram[offset] = value;
    return datagram;
  };
  const std::pair<Datagram, KcpEngine::InputResult> cases[] = {
      {Datagram(23), Truncated},        {changed(0, 2), OtherConversation}, {changed(4, 80), UnknownCommand},
      {changed(4, 85), UnknownCommand}, {changed(20, 2), Truncated},        {changed(23, 0xFF), Truncated},
      {changed(12, 64), Accepted},  // well formed, but beyond the window
  };
  for (const auto& [datagram, result] : cases) {
    Peer peer;
    EXPECT_EQ(peer.Engine.Input(datagram, 0), result);
    EXPECT_FALSE(peer.Engine.Receive());
    EXPECT_TRUE(peer.Update(0).empty());
  }
}

TEST(KcpEngine, BacksOffAndThenGivesTheLinkUp) {
  Peer peer({.DeadLink = 5});
  peer.Engine.Send(Datagram{1});
  EXPECT_EQ(SendingTimes(peer, 0, 1000), (std::vector<uint32_t>{0, 200, 500, 950}));
  EXPECT_FALSE(peer.Engine.IsLinkDead());
  peer.Update(1625);
  EXPECT_TRUE(peer.Engine.IsLinkDead());
}

TEST(KcpEngine, ResendsAtOnceWhatTwoLaterSegmentsOvertook) {
  Peer peer;
  for (uint8_t i = 0; i < 3; ++i) peer.Engine.Send(Datagram{i});
  peer.Update(0);
  peer.Engine.Input(Ack(1), 5);
  EXPECT_TRUE(peer.Update(10).empty());
  peer.Engine.Input(Ack(2), 15);
  EXPECT_EQ(peer.Update(20),
            std::vector<Datagram>{Segment({.Command = KcpCommand::Push, .Window = 64, .Timestamp = 20}, {0})});
}

TEST(KcpEngine, TheTimeOutFollowsTheRoundTrip) {
  Peer peer;
  peer.Engine.Input(Ack(0, 0), 100);
  EXPECT_EQ(peer.Engine.Rto(), 300u);
  for (int i = 0; i < 100; ++i) peer.Engine.Input(Ack(0, 100), 101);
  EXPECT_EQ(peer.Engine.Rto(), 30u);
}

TEST(KcpEngine, ProbesAClosedWindowAndGoesOnWhenItOpens) {
  Peer sender, receiver;
  for (int i = 0; i < 65; ++i) sender.Engine.Send(Datagram{1});
  for (const Datagram& datagram : sender.Update(0)) receiver.Engine.Input(datagram, 0);
  for (const Datagram& datagram : receiver.Update(0)) sender.Engine.Input(datagram, 0);
  EXPECT_EQ(sender.Engine.UnacknowledgedCount(), 1u);

  while (receiver.Engine.Receive()) continue;
  EXPECT_EQ(KcpHeader::Read(receiver.Update(10).at(0))->Command, KcpCommand::TellWindow);  // and it is lost
  EXPECT_EQ(SendingTimes(sender, 10, 20'000), (std::vector<uint32_t>{7'010, 17'510}));

  receiver.Engine.Input(sender.Update(40'000).at(0), 40'000);
  sender.Engine.Input(receiver.Update(40'000).at(0), 40'000);
  EXPECT_EQ(KcpHeader::Read(sender.Update(40'010).at(0))->Sequence, 64u);
}

// Loses 30 % of the datagrams, doubles 30 % and delays each by up to 60 ms, which reorders them.
struct BadLink {
  void Carry(Peer& from, Peer& to, uint32_t now) {
    ++Step;
    std::bernoulli_distribution mishap(0.3);
    for (const Datagram& datagram : from.Update(now)) {
      if (mishap(Random)) continue;
      for (int copies = mishap(Random) ? 2 : 1; copies > 0; --copies) UnderWay.emplace(Step + Random() % 60, datagram);
    }
    while (auto due = UnderWay.extract(Step)) to.Engine.Input(due.mapped(), now);
  }

  std::mt19937 Random;
  uint32_t Step = 0;
  std::multimap<uint32_t, Datagram> UnderWay{};
};

TEST(KcpEngine, DeliversEverythingInOrderBothWaysOverABadLink) {
  for (uint32_t seed = 1; seed <= 3; ++seed) {
    std::mt19937 random(seed);
    std::vector<Datagram> messages;
    for (size_t size : {0, 1, 1375, 1376, 1377, 88'064, 2752, 88'064}) messages.emplace_back(size);
    for (int i = 0; i < 100; ++i) messages.emplace_back(random() % 3000);
    Peer peers[2];
    for (Datagram& message : messages) {
      std::ranges::generate(message, std::ref(random));
      for (Peer& peer : peers) ASSERT_EQ(peer.Engine.Send(message), KcpEngine::SendResult::Queued);
    }

    BadLink links[2] = {{std::mt19937(seed + 10)}, {std::mt19937(seed + 20)}};
    std::vector<Datagram> received[2];
    const auto busy = [&] { return peers[0].Engine.UnacknowledgedCount() + peers[1].Engine.UnacknowledgedCount() > 0; };
    for (uint32_t now = 0xFFFFFF00; busy() && links[0].Step < 120'000; ++now) {  // the clock wraps on the way
      for (int side : {0, 1}) {
        links[side].Carry(peers[1 - side], peers[side], now);
        while (auto message = peers[side].Engine.Receive()) received[side].push_back(std::move(*message));
      }
    }
    EXPECT_FALSE(busy()) << "seed " << seed;
    EXPECT_TRUE(received[0] == messages && received[1] == messages) << "seed " << seed;
  }
}

}  // namespace
}  // namespace network
