#include "server/core/Gateway.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <optional>

#include "common/async/MessageLooper.h"
#include "common/core/Format.h"
#include "common/core/log/Logger.h"
#include "common/core/time/Clock.h"
#include "common/pools/MemoryTrims.h"
#include "models/general/EC.h"
#include "serialisation/account/EnterGameMessages.h"
#include "server/core/GatewayAdmissions.h"
#include "server/core/RequestTurns.h"
#include "server/core/Requests.h"
#include "server/core/SourceGroup.h"

namespace server {
namespace {

// What the connections have handed the main thread and it has not served yet, each and all together, and what they
// hold of packages that have begun to arrive and not yet ended. A package is charged its size and what its passage
// costs besides; its charge ends with its work, served or dropped. The transports call it from their own threads, and
// the main thread serves.
class Backlogs : public Singleton<Backlogs> {
 public:
  // About what a small package's work, its decoded copy and its place in the queue take beside its bytes.
  static constexpr size_t Overhead = 256;

  struct Backlog {
    size_t Bytes = 0;
    size_t Held = 0;  // of an unfinished package
    // Its packages that wait, read without the lock by the gateway's admissions (`Admissions::Admit`).
    Shared<std::atomic<int32_t>> Packages = New<std::atomic<int32_t>>(0);
    bool Entered = false;
    // Nothing more of the connection is taken, nor served of what waits.
    std::atomic<bool> Dropped = false;
  };

  // The charge of one package, which ends with it.
  class Charge {
   public:
    Charge(Shared<Backlog> backlog, size_t bytes) : m_backlog(std::move(backlog)), m_bytes(bytes) {}
    Charge(const Charge&) = delete;
    Charge& operator=(const Charge&) = delete;
    ~Charge() { Backlogs::Instance().Settle(*m_backlog, m_bytes); }

    bool Dropped() const { return m_backlog->Dropped; }

   private:
    Shared<Backlog> m_backlog;
    size_t m_bytes;
  };

  // Null when the connection is to be dropped, with the fault the first time: past its own share, the smaller one until
  // it has entered the game, which is every connection's while all together are past their bound; and once it has
  // been dropped. A package that finds nothing of its connection's waiting always passes, so a connection is never
  // dropped for what others send.
  Shared<Charge> Take(const Shared<Backlog>& backlog, size_t size, const GatewayTuning& tuning, std::string& fault) {
    const std::lock_guard guard(m_lock);
    if (backlog->Dropped) return nullptr;
    const size_t charge = size + Overhead, waiting = backlog->Bytes;
    const auto bound = static_cast<size_t>(tuning.AllWaitingBytes);
    const bool crowded = bound > 0 && m_total + charge > bound;
    const auto share =
        static_cast<size_t>(backlog->Entered && !crowded ? tuning.WaitingBytes : tuning.UnenteredWaitingBytes);
    if (waiting == 0 || share == 0 || waiting + charge <= share) {
      backlog->Bytes += charge;
      ++*backlog->Packages;
      m_total += charge;
      return New<Charge>(backlog, charge);
    }
    fault = Format("it has {0} bytes waiting for the game, more than the {1} that it may{2}", waiting + charge, share,
                   crowded ? Format(" while all have more than {0}", bound) : "");
    backlog->Dropped = true;
    return nullptr;
  }

  // Charges what the connection holds of an unfinished package, in place of what it held before; 0 lets it go. False
  // when the connection is to be dropped, with the fault the first time: the package may fill the connection's own
  // share while nothing else of its waits, and beside what waits, only what `Take` would leave it. So a stranger that
  // announces a large package and never ends it holds no more than a stranger's share.
  bool Hold(Backlog& backlog, size_t held, const GatewayTuning& tuning, std::string& fault) {
    const std::lock_guard guard(m_lock);
    m_total = m_total - backlog.Held + held;
    backlog.Held = held;
    if (held == 0) return true;
    if (!backlog.Dropped) {
      const size_t waiting = backlog.Bytes + held;
      const auto bound = static_cast<size_t>(tuning.AllWaitingBytes);
      const bool crowded = bound > 0 && m_total > bound;
      const bool large = backlog.Entered && (backlog.Bytes == 0 || !crowded);
      const auto share = static_cast<size_t>(large ? tuning.WaitingBytes : tuning.UnenteredWaitingBytes);
      if (share == 0 || waiting <= share) return true;
      fault = Format(
          "it has {0} bytes waiting for the game, {1} of them in a package not yet ended, more than the {2} "
          "that it may{3}",
          waiting, held, share, backlog.Entered && !large ? Format(" while all have more than {0}", bound) : "");
      backlog.Dropped = true;
    }
    m_total -= std::exchange(backlog.Held, 0);
    return false;
  }

  void Enter(Backlog& backlog) {
    const std::lock_guard guard(m_lock);
    backlog.Entered = true;
  }

  size_t Waiting(const Backlog& backlog) {
    const std::lock_guard guard(m_lock);
    return backlog.Bytes;
  }

 private:
  void Settle(Backlog& backlog, size_t charge) {
    const std::lock_guard guard(m_lock);
    backlog.Bytes -= charge;
    --*backlog.Packages;
    m_total -= charge;
  }

  std::mutex m_lock;
  size_t m_total = 0;
};

// The main thread's turn over the requests of every gateway's connections (`RequestTurns`): one is served at each step
// that it posts, so that the fights' ticks and whatever else waits for the main thread go between two requests, and a
// budget that is spent is waited for with a timer, not a step.
class Turns : public Singleton<Turns> {
 public:
  RequestTurns Waiting;

  static int64_t Now() { return Clock::Monotonic().Ticks / (TimeSpan::TicksPerMillisecond / 1000); }

  void Schedule() {
    if (std::exchange(m_posted, true)) return;
    m_wake.Cancel();
    MessageLooper::Instance().Post(
        this, [this] { ServeNext(); }, "Requests");
  }

 private:
  void ServeNext() {
    m_posted = false;
    int64_t wakeAt = RequestTurns::Never;
    const int64_t now = Now();
    if (std::optional<RequestTurns::Request> next = Waiting.Next(now, wakeAt)) {
      Schedule();
      next->Serve();
      // Charged what it took of the main thread, its turn's own work with it, in place of its kind's estimate; a
      // request that holds for work elsewhere is charged its own part, not the wait.
      const int64_t served = Now();
      return Waiting.Took(served - now, served);
    }
    if (wakeAt == RequestTurns::Never) return;
    const int64_t wait = std::max<int64_t>((wakeAt - now + 999) / 1000, 1);
    m_wake = MessageLooper::Instance().DelayPostWithCancellation(
        wait, this, [this] { Schedule(); }, "Requests");
  }

  bool m_posted = false;
  DelayedPost m_wake;
};

// The sessions whose connections have ended with their players' requests still waiting (`Gateway::Close`), over all
// gateways: by address, at most as many as an address may hold connections; in all, as many as may be held that have
// not entered; and the bytes that their requests held at their ends, as many as all connections may have waiting.
// Main thread only.
class Endings : public Singleton<Endings> {
 public:
  // False when one more would pass a bound.
  bool Take(const std::string& address, size_t bytes, const GatewayTuning& tuning) {
    const auto within = [](int32_t bound, size_t held) { return bound <= 0 || held < static_cast<size_t>(bound); };
    const auto found = m_addresses.find(address);
    const size_t here = found == m_addresses.end() ? 0 : found->second;
    if (!within(tuning.ConnectionsPerAddress, here) || !within(tuning.AllUnentered, m_sessions) ||
        (tuning.AllWaitingBytes > 0 && m_bytes + bytes > static_cast<size_t>(tuning.AllWaitingBytes)))
      return false;
    ++m_addresses[address];
    ++m_sessions;
    m_bytes += bytes;
    return true;
  }
  void Release(const std::string& address, size_t bytes) {
    if (--m_addresses.at(address) == 0) m_addresses.erase(address);
    --m_sessions;
    m_bytes -= bytes;
  }

 private:
  std::map<std::string, size_t> m_addresses;
  size_t m_sessions = 0, m_bytes = 0;
};

}  // namespace

Gateway::~Gateway() {
  m_transport->Stop();
  for (const auto& [connection, opened] : m_sessions) Turns::Instance().Waiting.Close(opened.Peer.Get());
  for (const auto& [session, opened] : m_ending) {
    Turns::Instance().Waiting.Close(session);
    Endings::Instance().Release(session->Address(), opened.EndedWith);
  }
}

void Gateway::Start(int32_t port) {
  Turns::Instance().Waiting.SetBudgets(m_tuning.CostBudgets());
  m_transport->OnAddConnection.Add(this, &Gateway::Accept);
  m_transport->Start("127.0.0.1", port);
}

std::string Gateway::Url() const { return Format("{0}://127.0.0.1:{1}", m_scheme, Port()); }

// Runs on the transport's thread, as do the handlers that it adds.
void Gateway::Accept(const Shared<INetConnection>& connection) {
  const std::string address = connection->RemoteEndPoint().Address;
  const auto backlog = New<Backlogs::Backlog>();
  if (!Admissions::Instance().Admit(connection, address, m_tuning, backlog->Packages.Std()))
    return connection->Disconnect();
  MessageLooper::Instance().Post(this, [this, connection, backlog] {
    Open(
        connection, [backlog] { Backlogs::Instance().Enter(*backlog); }, [backlog] { backlog->Dropped = true; },
        [backlog] { return Backlogs::Instance().Waiting(*backlog); });
  });
  // Empty when it was dropped already.
  const auto reject = [](INetConnection& sender, const std::string& fault) {
    if (fault.empty()) return;
    const IPEndPoint peer = sender.RemoteEndPoint();
    Logger::LogWarning("Dropped {0}:{1}: {2}", peer.Address, peer.Port, fault);
    sender.Reject();
  };
  connection->OnReceiving.Add(this, [this, backlog, reject](INetConnection& sender, size_t held) {
    std::string fault;
    if (!Backlogs::Instance().Hold(*backlog, held, m_tuning, fault)) reject(sender, fault);
  });
  connection->OnReceive.Add(this, [this, backlog, reject](INetConnection& sender, ByteSpan bytes) {
    std::string fault;
    const Shared<Backlogs::Charge> charge = Backlogs::Instance().Take(backlog, bytes.size(), m_tuning, fault);
    if (!charge) return reject(sender, fault);
    const auto failure = New<std::string>();
    const auto package = New<std::optional<NetPackage>>(NetPackage::FromBytes(bytes, true, failure.Get()));
    MessageLooper::Instance().Post(this, [this, sender = &sender, package, failure, charge] {
      if (!charge->Dropped()) Arrive(sender, package, *failure, [charge] { return !charge->Dropped(); });
    });
  });
  connection->OnDisconnected.Add(this, [this, backlog](INetConnection& sender) {
    std::string ended;
    Backlogs::Instance().Hold(*backlog, 0, m_tuning, ended);
    Admissions::Instance().Release(&sender);
    MessageLooper::Instance().Post(this, [this, sender = &sender] { Close(sender); });
  });
}

void Gateway::Open(const Shared<INetConnection>& connection, const Action& onFirstEntry, Action onDrop,
                   std::function<size_t()> waitingBytes) {
  const auto session = New<Session>(connection);
  session->OnDrop = std::move(onDrop);
  session->OnFirstEntry = [this, entered = connection.Get(), weak = std::weak_ptr(connection.Std()), onFirstEntry,
                           session = session.Get()] {
    // Posted from a transport's thread when the player gives way for want of files; nothing once the gateway is gone.
    Admissions::Instance().Enter(entered, [letGo = Action(Bind(this, [this, weak] { LetGo(weak); }))] {
      MessageLooper::Instance().Post(letGo, "LetGo");
    });
    Turns::Instance().Waiting.SetPlayersAddress(session, true);
    onFirstEntry();
  };
  // Work that waits in the password queue, and its end, done or dropped, are told while the connection has not
  // entered, as is a request that ends in a signed-in user.
  session->OnWork = [held = connection.Get(), session = session.Get()](Session::Work work) {
    if (session->Player || session->HasEnded()) return;
    Admissions::Instance().SetUnderWay(held, work == Session::Work::Waits);
    if (work == Session::Work::Done) Admissions::Instance().Step(held);
  };
  session->OnResumed = [held = connection.Get(), session = session.Get()] {
    if (!session->Player && !session->HasEnded())
      Admissions::Instance().SetSignedIn(held, session->UserId != 0, session->Seasoned, session->ProvenDevice);
    RequestTurns& turns = Turns::Instance().Waiting;
    turns.SetHeld(session, false);
    turns.SetSeasoned(session, session->UserId != 0 && session->Seasoned);
    Turns::Instance().Schedule();
  };
  const std::string address = session->Address();
  RequestTurns& turns = Turns::Instance().Waiting;
  turns.Open(session.Get(), address, SourceGroupOf(address));
  turns.SetPlayersAddress(session.Get(), Admissions::Instance().FromPlayersAddress(connection.Get()));
  Opened& opened = m_sessions[connection.Get()];
  opened.Peer = session;
  opened.WaitingBytes = std::move(waitingBytes);
  session->LastHeard = Clock::MonotonicMilliseconds();
  WatchEntry(connection.Get(), session, session->LastHeard);
}

void Gateway::WatchEntry(INetConnection* connection, const Ref<Session>& session, int64_t openedAt) {
  if (!session || session->Player || session->IsDropped()) return;
  const int64_t now = Clock::MonotonicMilliseconds();
  if (m_tuning.EnterTimeout > 0 && now - openedAt >= m_tuning.EnterTimeout)
    return session->Drop(Format("did not enter the game within {0} ms", m_tuning.EnterTimeout));
  if (m_tuning.QuietTimeout > 0 && now - session->LastHeard >= m_tuning.QuietTimeout)
    return session->Drop(Format("said nothing for {0} ms before entering the game", m_tuning.QuietTimeout));
  int64_t next = std::numeric_limits<int64_t>::max();
  if (m_tuning.EnterTimeout > 0) next = openedAt + m_tuning.EnterTimeout;
  if (m_tuning.QuietTimeout > 0) next = std::min(next, session->LastHeard + m_tuning.QuietTimeout);
  if (next == std::numeric_limits<int64_t>::max()) return;
  const auto found = m_sessions.find(connection);
  if (found == m_sessions.end() || found->second.Peer != session.Get()) return;
  found->second.Watch = MessageLooper::Instance().DelayPostWithCancellation(
      next - now, this, [this, connection, session, openedAt] { WatchEntry(connection, session, openedAt); });
}

void Gateway::Arrive(INetConnection* connection, const Shared<std::optional<NetPackage>>& package,
                     const std::string& failure, std::function<bool()> charged) {
  const auto found = m_sessions.find(connection);
  if (found == m_sessions.end() || found->second.Peer->IsDropped()) return;
  Session& session = *found->second.Peer;
  if (!*package) return session.Drop("sent what is no package: " + failure);
  session.LastHeard = Clock::MonotonicMilliseconds();
  RequestTurns& turns = Turns::Instance().Waiting;
  if (session.IsHeld && turns.Waiting(&session) >= Requests::MaxHeld) {
    Logger::LogWarning("A connection sent more than {0} requests while one waited; it is closed.", Requests::MaxHeld);
    turns.Close(&session);
    return session.Disconnect();
  }
  const RecordTable* type = (*package)->MessageType();
  // The charge of its bytes lasts while it waits; nothing is served once its connection has been dropped for them.
  // Its handler's estimate; one that has none is answered with a refusal, at the default's.
  const std::optional<int64_t> routed = type ? Requests::Instance().CostOf(*type) : std::nullopt;
  turns.Add(&session, {.Cost = routed ? *routed
                               : type ? m_costs.Of(*type)
                                      : std::max<int64_t>(m_costs.Default, 1),
                       .Serve = Bind(this, [this, connection, held = Ref<Session>(&session), package,
                                            arrived = Clock::Monotonic().Ticks, charged = std::move(charged)] {
                         if (held && charged()) Serve(connection, *held, **package, arrived);
                       })});
  Turns::Instance().Schedule();
}

void Gateway::Serve(INetConnection* connection, Session& session, const NetPackage& package, int64_t arrived) {
  if (session.IsDropped()) return;
  // Its player has signed in elsewhere, or left the game, since its connection ended: nothing that waits is his.
  if (session.HasEnded() && !session.Player) return End(session);
  session.Arrived = arrived;
  Requests::Instance().Dispatch(session, package);
  RequestTurns& turns = Turns::Instance().Waiting;
  if (session.IsHeld) turns.SetHeld(&session, true);
  const bool seasoned = session.UserId != 0 && session.Seasoned;
  turns.SetSeasoned(&session, seasoned);
  session.ShareAsSeasoned(seasoned);
  // Its connection's place in the admissions is let go as it ends.
  if (!session.Player && !session.HasEnded())
    Admissions::Instance().SetSignedIn(connection, session.UserId != 0, session.Seasoned, session.ProvenDevice);
}

void Gateway::LetGo(const std::weak_ptr<INetConnection>& leaving) {
  const auto connection = leaving.lock();
  const auto found = connection ? m_sessions.find(connection.get()) : m_sessions.end();
  if (found == m_sessions.end()) return;
  Session& session = *found->second.Peer;
  // Told why, as one signed in elsewhere is, and his record left as any disconnection leaves it.
  Sessions::Instance().SignOut(session, "it gave way to a newcomer, the server's files being spent");
  session.Send(LeaveGameRspMsg{.ErrorCode = EC::SystemBusy});
  session.Disconnect();
}

void Gateway::Close(INetConnection* connection) {
  auto entry = m_sessions.extract(connection);
  if (!entry) return;
  Opened& opened = entry.mapped();
  opened.Watch.Cancel();
  Session& session = *opened.Peer;
  RequestTurns& turns = Turns::Instance().Waiting;
  const size_t bytes = opened.WaitingBytes ? opened.WaitingBytes() : 0;
  if (session.Player && !session.IsHeld && turns.Waiting(&session) > 0 &&
      Endings::Instance().Take(session.Address(), bytes, m_tuning)) {
    session.End();
    opened.EndedWith = bytes;
    turns.Add(&session, {.Cost = 1, .Serve = Bind(this, [this, ended = Ref<Session>(&session)] {
                                      if (ended) End(*ended);
                                    })});
    m_ending.emplace(&session, std::move(opened));
    return Turns::Instance().Schedule();
  }
  turns.Close(&session);
  Sessions::Instance().SignOut(session, "its connection ended");
  MemoryTrims::Instance().Ended();
}

void Gateway::End(Session& session) {
  auto entry = m_ending.extract(&session);
  if (!entry) return;
  Turns::Instance().Waiting.Close(&session);
  Endings::Instance().Release(session.Address(), entry.mapped().EndedWith);
  Sessions::Instance().SignOut(session, "its connection ended");
  MemoryTrims::Instance().Ended();
}

}  // namespace server
