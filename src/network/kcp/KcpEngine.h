#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "network/kcp/KcpHeader.h"
#include "network/kcp/KcpRtoEstimator.h"

namespace network {

// The defaults are the profile that the game and its gateway share. Times are in milliseconds.
struct KcpSettings {
  // A client's first, in which it opens; the server answers in one of its own choosing (`FollowPeersConversation`).
  uint32_t Conversation = 1;
  uint32_t Mtu = 1400;
  uint16_t SendWindow = 64;
  uint16_t ReceiveWindow = 64;
  uint32_t Interval = 10;
  uint32_t MinRto = 30;
  uint32_t FastResend = 2;  // resend a segment once this many later ones were acknowledged
  uint32_t DeadLink = 20;   // give the link up at this many transmissions of one segment
  // Bytes of the peer's segments kept ahead of one that has not come yet; zero keeps what the window holds.
  size_t EarlyBytes = 0;
};

// One end of a KCP conversation: whole messages, in order, over datagrams that may be lost, doubled or reordered.
// It runs the protocol's low-latency mode: gentle back-off and no congestion window.
//
// A pure state machine, with no socket, thread, lock or clock: `now` is any wrapping count of milliseconds.
class KcpEngine {
 public:
  using Bytes = std::span<const uint8_t>;

  enum class SendResult { Queued = 0, TooLarge = -2 };
  enum class InputResult { Accepted, OtherConversation, Truncated, UnknownCommand };

  // `output` is lent each datagram to send, from within Update and Flush. It must not call back into the engine.
  KcpEngine(const KcpSettings& settings, std::function<void(Bytes)> output);

  // A message must fit the receive window whole, or the peer could never put it together.
  size_t MaxMessageSize() const;
  SendResult Send(Bytes message);

  // Segments that precede a faulty one in the datagram still count. Of what is not yet a whole message, no more is
  // kept than the largest message that the engine sends, and of the segments ahead of a missing one no more than
  // `EarlyBytes`; a segment beyond either is let go unacknowledged, so that the peer sends it again.
  InputResult Input(Bytes datagram, uint32_t now);
  std::optional<std::vector<uint8_t>> Receive();

  // Flushes at once when new data fits the peer's window, and otherwise at most once per interval.
  void Update(uint32_t now);
  // Time until Update has work to do; empty while it has none before the next Send, Input or Receive.
  std::optional<uint32_t> Check(uint32_t now) const;
  // Sends acknowledgements, window probes, new segments and overdue ones.
  void Flush(uint32_t now);

  // Until the peer has acknowledged all that was sent, takes none of its segments but a first that holds a whole
  // message: a peer that has not answered the handshake has nothing buffered. What the engine tells the peer stays as
  // it was.
  void HoldUntilAnswered() { m_holding = true; }
  bool IsHolding() const { return m_holding; }

  // The two ends of a conversation that the server names: the client opens in the settings' conversation and takes
  // the one of the first datagram that it is given; the server takes only its peer's first datagram in `opening`, and
  // everything else in its own.
  void FollowPeersConversation() { m_following = true; }
  void TakeOpeningIn(uint32_t opening) { m_opening = opening; }

  // What is kept of the peer's that is not yet a whole message taken out by `Receive`: segments ahead of a missing
  // one, and the first pieces of a message.
  size_t HeldBytes() const { return m_earlyBytes + m_inOrderBytes; }
  bool IsLinkDead() const { return m_linkDead; }
  size_t UnacknowledgedCount() const { return m_waiting.size() + m_inFlight.size(); }
  // The messages' bytes in those segments.
  size_t UnacknowledgedBytes() const { return m_unacknowledgedBytes; }
  uint32_t Rto() const { return m_rto.Rto(); }

 private:
  struct Fragment {
    uint8_t FragmentsLeft{};
    std::vector<uint8_t> Data;
  };
  struct InFlight {
    Fragment Payload;
    uint32_t Sequence{};
    uint32_t Rto{};
    uint32_t ResendAt{};
    uint32_t Transmissions{};
    uint32_t TimesOvertaken{};
  };
  struct Acknowledgement {
    uint32_t Sequence{};
    uint32_t Timestamp{};
  };
  struct Probe {
    uint32_t Wait{};
    uint32_t At{};
  };

  InputResult ReadSegments(Bytes datagram, uint32_t now, std::optional<uint32_t>& highestAcknowledged);
  void HandleAck(const KcpHeader& header, uint32_t now);
  void HandlePush(const KcpHeader& header, Bytes data);
  bool CanKeep(int32_t ahead, size_t size) const;
  void AdvanceReceiveWindow();

  void ProbeClosedWindow(uint32_t now);
  bool CanAdmit() const;
  bool WantsFastResend(const InFlight& segment) const;
  bool PrepareTransmission(InFlight& segment, uint32_t now);
  void Emit(KcpHeader header, Bytes data = {});
  void EmitDatagram();
  size_t SegmentCapacity() const { return m_settings.Mtu - KcpHeader::Size; }

  KcpSettings m_settings;
  std::function<void(Bytes)> m_output;
  std::vector<uint8_t> m_datagram;
  std::optional<uint32_t> m_lastFlush;
  bool m_linkDead = false;
  bool m_holding = false;
  bool m_following = false;
  std::optional<uint32_t> m_opening;

  std::deque<Fragment> m_waiting;
  std::deque<InFlight> m_inFlight;
  size_t m_unacknowledgedBytes = 0;
  uint32_t m_nextToSend = 0;
  uint16_t m_peerWindow;
  std::optional<Probe> m_probe;
  KcpRtoEstimator m_rto;

  std::map<uint32_t, Fragment> m_early;  // by sequence number
  std::deque<Fragment> m_inOrder;
  size_t m_earlyBytes = 0, m_inOrderBytes = 0;
  uint32_t m_nextToReceive = 0;
  std::vector<Acknowledgement> m_acknowledgements;
  bool m_tellWindow = false;
};

}  // namespace network
