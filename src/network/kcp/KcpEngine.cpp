/*
 * Carries messages reliably over datagrams by cutting them into numbered segments and resending
 * these until they are acknowledged. Send queues segments in m_waiting, Flush moves them to
 * m_inFlight as the windows allow, and Input drops them once acknowledged. Arriving segments go
 * through m_early into m_inOrder, from which Receive joins whole messages. Input emits nothing
 * itself: its replies wait for an Update at which Check finds a flush due. The caller supplies the
 * time, a 32-bit count that may wrap.
 */
#include "network/kcp/KcpEngine.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace network {
namespace {

constexpr size_t MaxFragments = 128;
constexpr uint32_t FastResendLimit = 5;  // transmissions after which only the time-out resends a segment
constexpr uint32_t FirstProbeWait = 7'000;
constexpr uint32_t LongestProbeWait = 120'000;

uint32_t TimeUntil(uint32_t moment, uint32_t now) { return std::max(WrappedDistance(moment, now), 0); }

// Each step adds half: 200 becomes 300, then 450, up to the limit.
uint32_t BackOff(uint32_t wait, uint32_t limit) { return std::min(wait + wait / 2, limit); }

}  // namespace

// Until the first segment arrives, the peer's window is taken to be as large as our own.
KcpEngine::KcpEngine(const KcpSettings& settings, std::function<void(Bytes)> output)
    : m_settings(settings),
      m_output(std::move(output)),
      m_peerWindow(settings.ReceiveWindow),
      m_rto(settings.MinRto, settings.Interval) {}

size_t KcpEngine::MaxMessageSize() const {
  // A message must fit in the window whole, since Receive waits for all its fragments in
  // m_inOrder. With a window of 32 and 1,000 bytes to a segment, the limit is 32,000.
  return std::min<size_t>(m_settings.ReceiveWindow, MaxFragments) * SegmentCapacity();
}

KcpEngine::SendResult KcpEngine::Send(Bytes message) {
  if (message.size() > MaxMessageSize()) return SendResult::TooLarge;
  m_unacknowledgedBytes += message.size();
  const size_t capacity = SegmentCapacity();
  // The body runs at least once, so an empty message still travels as one empty segment.
  do {
    const Bytes data = message.first(std::min(message.size(), capacity));
    message = message.subspan(data.size());
    // The count is of fragments still to follow: 2,500 bytes at a capacity of 1,000 give 2, 1 and
    // 0, and the 0 marks the end of the message.
    m_waiting.push_back({static_cast<uint8_t>((message.size() + capacity - 1) / capacity), {data.begin(), data.end()}});
  } while (!message.empty());
  return SendResult::Queued;
}

KcpEngine::InputResult KcpEngine::Input(Bytes datagram, uint32_t now) {
  std::optional<uint32_t> highestAcknowledged;
  const InputResult result = ReadSegments(datagram, now, highestAcknowledged);
  // A datagram overtakes a segment once, however many acknowledgements it holds.
  if (highestAcknowledged && WrappedDistance(*highestAcknowledged, m_nextToSend) < 0) {
    // With 3, 4 and 5 in flight, a datagram that acknowledges 4 and 5 leaves 3 overtaken once, not
    // twice.
    for (InFlight& segment : m_inFlight) {
      if (WrappedDistance(segment.Sequence, *highestAcknowledged) < 0) ++segment.TimesOvertaken;
    }
  }
  return result;
}

KcpEngine::InputResult KcpEngine::ReadSegments(Bytes datagram, uint32_t now,
                                               std::optional<uint32_t>& highestAcknowledged) {
  if (datagram.size() < KcpHeader::Size) return InputResult::Truncated;
  // The opening number is accepted beside the current one for this datagram only. A datagram too
  // short for a header does not use it up.
  const std::optional<uint32_t> opening = std::exchange(m_opening, std::nullopt);
  if (std::exchange(m_following, false)) m_settings.Conversation = KcpHeader::Read(datagram)->Conversation;
  while (const auto header = KcpHeader::Read(datagram)) {
    datagram = datagram.subspan(KcpHeader::Size);
    if (header->Conversation != m_settings.Conversation && header->Conversation != opening) {
      return InputResult::OtherConversation;
    }
    // A bad segment ends the reading, but those before it in the datagram have already taken
    // effect.
    if (header->Length > datagram.size()) return InputResult::Truncated;
    if (header->Command < KcpCommand::Push || header->Command > KcpCommand::TellWindow) {
      return InputResult::UnknownCommand;
    }

    m_peerWindow = header->Window;
    // The peer has everything below Unacknowledged. The queue is in sequence order, so the loop
    // may stop at the first segment not below it: with 5, 6 and 8 in flight, a value of 7 removes
    // 5 and 6.
    while (!m_inFlight.empty() && WrappedDistance(m_inFlight.front().Sequence, header->Unacknowledged) < 0) {
      m_unacknowledgedBytes -= m_inFlight.front().Payload.Data.size();
      m_inFlight.pop_front();
    }

    if (header->Command == KcpCommand::Ack) HandleAck(*header, now);
    // An acknowledgement comes before the segments that it lets in.
    if (m_holding && m_nextToSend != 0 && m_inFlight.empty()) m_holding = false;

    if (header->Command == KcpCommand::Push) {
      HandlePush(*header, datagram.first(header->Length));
    } else if (header->Command == KcpCommand::Ack) {
      if (!highestAcknowledged || WrappedDistance(header->Sequence, *highestAcknowledged) > 0) {
        highestAcknowledged = header->Sequence;
      }
    } else if (header->Command == KcpCommand::AskWindow) {
      m_tellWindow = true;
    }
    datagram = datagram.subspan(header->Length);
  }
  return InputResult::Accepted;
}

void KcpEngine::HandleAck(const KcpHeader& header, uint32_t now) {
  // The sample is taken before the lookup, so an acknowledgement of a segment already removed
  // still counts. A timestamp ahead of our clock gives none.
  if (const int32_t roundTrip = WrappedDistance(now, header.Timestamp); roundTrip >= 0) m_rto.AddSample(roundTrip);
  const auto segment = std::ranges::find(m_inFlight, header.Sequence, &InFlight::Sequence);
  // Already removed by an earlier acknowledgement, which also took its bytes off the total.
  if (segment == m_inFlight.end()) return;
  m_unacknowledgedBytes -= segment->Payload.Data.size();
  m_inFlight.erase(segment);
}

void KcpEngine::HandlePush(const KcpHeader& header, Bytes data) {
  const int32_t ahead = WrappedDistance(header.Sequence, m_nextToReceive);
  // A segment dropped here or below gets no acknowledgement, so the peer still has it to resend.
  // While holding, only segment 0 passes, and only if it is a whole message.
  if (ahead >= m_settings.ReceiveWindow || (m_holding && (header.Sequence != 0 || header.FragmentsLeft != 0))) return;
  if (ahead >= 0 && !m_early.contains(header.Sequence) && !CanKeep(ahead, data.size())) return;
  // A repeat is acknowledged again: the first acknowledgement may have been lost.
  m_acknowledgements.push_back({header.Sequence, header.Timestamp});
  if (ahead < 0) return;
  // A repeat leaves the first copy in place and adds no bytes.
  if (m_early.try_emplace(header.Sequence, Fragment{header.FragmentsLeft, {data.begin(), data.end()}}).second) {
    m_earlyBytes += data.size();
  }
  AdvanceReceiveWindow();
}

// The next segment in order is kept while it leaves no more than the largest message unfinished, whatever came ahead
// of it, so that nothing waits for what cannot come; one ahead of a missing one only within the share of those too.
bool KcpEngine::CanKeep(int32_t ahead, size_t size) const {
  if (ahead == 0) return m_inOrderBytes + size <= MaxMessageSize();
  return m_earlyBytes + m_inOrderBytes + size <= MaxMessageSize() &&
         (m_settings.EarlyBytes == 0 || m_earlyBytes + size <= m_settings.EarlyBytes);
}

void KcpEngine::AdvanceReceiveWindow() {
  // Stops at the first missing segment or when the window is full; the rest stays in m_early until
  // a later push or Receive moves it on.
  while (m_inOrder.size() < m_settings.ReceiveWindow) {
    auto next = m_early.extract(m_nextToReceive);
    if (!next) return;
    // Both totals need the size before the move below empties the data.
    m_earlyBytes -= next.mapped().Data.size();
    m_inOrderBytes += next.mapped().Data.size();
    m_inOrder.push_back(std::move(next.mapped()));
    ++m_nextToReceive;
  }
}

std::optional<std::vector<uint8_t>> KcpEngine::Receive() {
  // Segments lie in order, so the first with no fragments left ends the oldest message. Without
  // one, nothing is taken out.
  const auto last = std::ranges::find(m_inOrder, 0, &Fragment::FragmentsLeft);
  if (last == m_inOrder.end()) return std::nullopt;
  // Must be read before the erase: a full m_inOrder is what Emit announces as a window of 0.
  const bool windowWasClosed = m_inOrder.size() >= m_settings.ReceiveWindow;

  std::vector<uint8_t> message = std::move(m_inOrder.front().Data);
  for (auto fragment = m_inOrder.begin() + 1; fragment <= last; ++fragment) {
    message.insert(message.end(), fragment->Data.begin(), fragment->Data.end());
  }
  m_inOrder.erase(m_inOrder.begin(), last + 1);
  m_inOrderBytes -= message.size();

  AdvanceReceiveWindow();
  // Asked only after early segments have moved up, as they may have filled the window again.
  if (windowWasClosed && m_inOrder.size() < m_settings.ReceiveWindow) m_tellWindow = true;
  return message;
}

void KcpEngine::Update(uint32_t now) {
  if (Check(now) == 0u) Flush(now);
}

std::optional<uint32_t> KcpEngine::Check(uint32_t now) const {
  constexpr uint32_t Never = std::numeric_limits<uint32_t>::max();
  uint32_t wait = Never;
  // A closed window without a probe wants a flush at once, which is what starts the probe's timer.
  if (m_peerWindow == 0) wait = m_probe ? TimeUntil(m_probe->At, now) : 0;
  if (!m_acknowledgements.empty() || m_tellWindow || CanAdmit()) wait = 0;
  for (const InFlight& segment : m_inFlight) {
    wait = std::min(wait, WantsFastResend(segment) ? 0 : TimeUntil(segment.ResendAt, now));
  }
  if (wait == Never) return std::nullopt;

  // New data goes out at once while the window has room for it; acknowledgements and resends keep to the interval.
  if (CanAdmit()) return 0;
  const uint32_t sinceFlush = m_lastFlush ? now - *m_lastFlush : Never;
  // With an interval of 10 and the last flush 4 ago, even a waiting acknowledgement is held for 6
  // more. Before the first flush there is nothing to hold it.
  return std::max(wait, m_settings.Interval - std::min(sinceFlush, m_settings.Interval));
}

void KcpEngine::Flush(uint32_t now) {
  m_lastFlush = now;
  for (const auto [sequence, timestamp] : m_acknowledgements) {
    Emit({.Command = KcpCommand::Ack, .Timestamp = timestamp, .Sequence = sequence});
  }
  m_acknowledgements.clear();
  ProbeClosedWindow(now);
  if (std::exchange(m_tellWindow, false)) Emit({.Command = KcpCommand::TellWindow});

  // Comes before the loop below, so that newly admitted segments go out in this same flush.
  for (; CanAdmit(); m_waiting.pop_front()) {
    m_inFlight.push_back({.Payload = std::move(m_waiting.front()), .Sequence = m_nextToSend++});
  }
  for (InFlight& segment : m_inFlight) {
    if (!PrepareTransmission(segment, now)) continue;
    // Reaching the limit only raises the flag; the segment is still sent.
    if (++segment.Transmissions >= m_settings.DeadLink) m_linkDead = true;
    Emit({.Command = KcpCommand::Push,
          .FragmentsLeft = segment.Payload.FragmentsLeft,
          .Timestamp = now,
          .Sequence = segment.Sequence},
         segment.Payload.Data);
  }
  EmitDatagram();
}

// The news that the peer's window has opened again may be lost, so ask for it now and then.
void KcpEngine::ProbeClosedWindow(uint32_t now) {
  if (m_peerWindow != 0) {
    m_probe.reset();
  } else if (!m_probe) {
    // The first wait passes without a question; the following ones are 10,500, then 15,750, up to
    // the longest.
    m_probe = {FirstProbeWait, now + FirstProbeWait};
  } else if (TimeUntil(m_probe->At, now) == 0) {
    m_probe->Wait = BackOff(m_probe->Wait, LongestProbeWait);
    m_probe->At = now + m_probe->Wait;
    Emit({.Command = KcpCommand::AskWindow});
  }
}

bool KcpEngine::CanAdmit() const {
  // The span from the oldest unacknowledged segment counts, not how many are in flight: with 10
  // the oldest, 14 next and a window of 4, nothing enters even if 11 to 13 are acknowledged.
  const uint32_t oldest = m_inFlight.empty() ? m_nextToSend : m_inFlight.front().Sequence;
  return !m_waiting.empty() && m_nextToSend - oldest < std::min(m_settings.SendWindow, m_peerWindow);
}

bool KcpEngine::WantsFastResend(const InFlight& segment) const {
  return segment.TimesOvertaken >= m_settings.FastResend && segment.Transmissions <= FastResendLimit;
}

// Whether the segment is to go out now; if so, its next time-out is set.
bool KcpEngine::PrepareTransmission(InFlight& segment, uint32_t now) {
  if (segment.Transmissions == 0) {
    segment.Rto = m_rto.Rto();
  } else if (TimeUntil(segment.ResendAt, now) == 0) {
    // Tested before the fast resend, so an overdue segment backs off even if it was overtaken; a
    // fast resend alone keeps its time-out.
    segment.Rto = BackOff(segment.Rto, KcpRtoEstimator::Maximum);
  } else if (!WantsFastResend(segment)) {
    return false;
  }
  // Another fast resend needs the full count of overtaking datagrams again.
  segment.TimesOvertaken = 0;
  segment.ResendAt = now + segment.Rto;
  return true;
}

void KcpEngine::Emit(KcpHeader header, Bytes data) {
  // A segment that would pass the Mtu starts a new datagram, so none is split between two.
  if (m_datagram.size() + KcpHeader::Size + data.size() > m_settings.Mtu) EmitDatagram();
  header.Conversation = m_settings.Conversation;
  // Cannot go below 0, because AdvanceReceiveWindow stops at ReceiveWindow segments.
  header.Window = static_cast<uint16_t>(m_settings.ReceiveWindow - m_inOrder.size());
  // Each segment carries this, so data sent also acknowledges all that arrived in order.
  header.Unacknowledged = m_nextToReceive;
  header.Length = static_cast<uint32_t>(data.size());
  header.AppendTo(m_datagram);
  m_datagram.insert(m_datagram.end(), data.begin(), data.end());
}

void KcpEngine::EmitDatagram() {
  if (m_datagram.empty()) return;
  // The buffer is cleared right after, so the output must use or copy the bytes before it returns.
  m_output(m_datagram);
  m_datagram.clear();
}

}  // namespace network
