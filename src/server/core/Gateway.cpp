#include "server/core/Gateway.h"

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <list>
#include <map>
#include <mutex>
#include <optional>

#include "common/async/MessageLooper.h"
#include "common/core/Format.h"
#include "common/core/log/Logger.h"
#include "common/core/time/Clock.h"
#include "server/core/Requests.h"

namespace server {
namespace {

// The connections of each address, over every gateway, and of the process. A door's connection is counted from the
// gateway's `Accept`, which its transport's `OnAddConnection` calls (a TCP socket once accepted, a WebSocket once
// upgraded, a KCP session once the peer has answered its handshake), to its `OnDisconnected`; among those that have
// not entered the game, until its session first enters; and against the process's files if it holds a descriptor of
// its own (`HoldsDescriptor`), which a KCP session does not. The transports call it from their own threads, and the
// main thread tells of entries.
class Admissions : public Singleton<Admissions> {
 public:
  // False when the connection is to be closed at once, its address holding all that it may. Past the bound of all that
  // have not entered, or of the process's files, the oldest that has not entered gives way, so that a newcomer is let
  // in whatever a crowd of strangers holds; a connection is refused for the files only when all that hold one have
  // entered. Those that have not sent a whole package yet give way before those that have, so that a crowd that never
  // ends a frame, or keeps silent as it comes back, pushes out its own before a newcomer who signs in. The first
  // refusal of each kind, after a time without, is logged, and so is the first to give way while a crowd lasts.
  bool Admit(const Shared<INetConnection>& connection, const std::string& address, const GatewayTuning& tuning) {
    std::vector<std::weak_ptr<INetConnection>> givingWay;
    bool admitted = false;
    {
      const std::lock_guard guard(m_lock);
      admitted = Take(connection, address, tuning, givingWay);
    }
    // Outside the lock, as a transport may end a connection at once and tell of it here.
    for (const auto& leaving : givingWay) {
      if (const auto shared = leaving.lock()) shared->Disconnect();
    }
    return admitted;
  }

  // Once for each connection, when its first whole package has come.
  void Hear(const INetConnection* connection) {
    const std::lock_guard guard(m_lock);
    const auto found = m_connections.find(connection);
    if (found == m_connections.end() || !found->second.Waiting || std::exchange(found->second.Heard, true)) return;
    m_heard.splice(m_heard.end(), m_silent, *found->second.Waiting);
  }

  // Once for each connection, when it first enters the game.
  void Enter(const INetConnection* connection) {
    const std::lock_guard guard(m_lock);
    const auto found = m_connections.find(connection);
    if (found == m_connections.end() || std::exchange(found->second.Entered, true)) return;
    Holding& holding = m_addresses[found->second.Address];
    holding.Warned = false;
    --holding.Unentered;
    StopWaiting(found->second);
  }

  void Release(const INetConnection* connection) {
    const std::lock_guard guard(m_lock);
    auto admitted = m_connections.extract(connection);
    if (!admitted) return;
    m_warnedOfFiles = false;
    if (admitted.mapped().HoldsFile && !admitted.mapped().Leaving) --m_files;
    StopWaiting(admitted.mapped());
    const auto found = m_addresses.find(admitted.mapped().Address);
    if (found == m_addresses.end()) return;
    Holding& holding = found->second;
    holding.Warned = false;
    if (!admitted.mapped().Entered) --holding.Unentered;
    if (--holding.Connections <= 0) m_addresses.erase(found);
  }

 private:
  struct Holding {
    int32_t Connections = 0;
    int32_t Unentered = 0;
    bool Warned = false;
  };
  struct Admitted {
    std::string Address;
    std::weak_ptr<INetConnection> Connection;
    // Its place among those that may give way, until it enters or gives way.
    std::optional<std::list<const INetConnection*>::iterator> Waiting;
    bool Heard = false;
    bool Entered = false;
    // A descriptor of its own, which a KCP session, sharing its server's socket, does not hold.
    bool HoldsFile = true;
    // It has given way, and is no longer counted against the bounds of all.
    bool Leaving = false;
  };

  bool Take(const Shared<INetConnection>& connection, const std::string& address, const GatewayTuning& tuning,
            std::vector<std::weak_ptr<INetConnection>>& givingWay) {
    Holding& holding = m_addresses[address];
    const auto files = static_cast<size_t>(std::max(OpenFileLimit() - tuning.FileReserve, 0));
    const bool holdsFile = connection->HoldsDescriptor();
    const auto outOfFiles = [&] { return holdsFile && tuning.FileReserve > 0 && m_files >= files; };
    if (tuning.ConnectionsPerAddress > 0 && holding.Connections >= tuning.ConnectionsPerAddress) {
      if (!std::exchange(holding.Warned, true))
        Logger::LogWarning("Refusing connections from {0}, which holds {1} already", address, holding.Connections);
    } else if (tuning.UnenteredPerAddress > 0 && holding.Unentered >= tuning.UnenteredPerAddress) {
      if (!std::exchange(holding.Warned, true))
        Logger::LogWarning("Refusing connections from {0}, which holds {1} that have not entered the game", address,
                           holding.Unentered);
    } else {
      while (tuning.AllUnentered > 0 && Unentered() >= size_t(tuning.AllUnentered)) GiveWay(givingWay, false);
      while (outOfFiles() && GiveWay(givingWay, true)) {
      }
      if (!outOfFiles()) {
        ++holding.Connections;
        ++holding.Unentered;
        m_files += holdsFile ? 1 : 0;
        m_connections[connection.Get()] = {.Address = address,
                                           .Connection = connection.Std(),
                                           .Waiting = m_silent.insert(m_silent.end(), connection.Get()),
                                           .HoldsFile = holdsFile};
        return true;
      }
      if (!std::exchange(m_warnedOfFiles, true))
        Logger::LogWarning("Refusing connections, {0} being open, so that {1} files stay for others", m_files,
                           tuning.FileReserve);
    }
    if (holding.Connections == 0) m_addresses.erase(address);
    return false;
  }

  size_t Unentered() const { return m_silent.size() + m_heard.size(); }

  // The oldest of those that have not entered and have not been heard, or else of those that have been; for a file,
  // the oldest of those that hold one. False when there is none.
  bool GiveWay(std::vector<std::weak_ptr<INetConnection>>& givingWay, bool forFile) {
    const auto holdsFile = [&](const INetConnection* connection) {
      return !forFile || m_connections.at(connection).HoldsFile;
    };
    auto found = std::ranges::find_if(m_silent, holdsFile);
    if (found == m_silent.end() && (found = std::ranges::find_if(m_heard, holdsFile)) == m_heard.end()) return false;
    Admitted& oldest = m_connections.at(*found);
    StopWaiting(oldest);
    oldest.Leaving = true;
    m_files -= oldest.HoldsFile ? 1 : 0;
    givingWay.push_back(oldest.Connection);
    if (m_crowdWarnedAt == 0) {
      m_crowdWarnedAt = Unentered() + 1;
      Logger::LogWarning(
          "Letting the oldest connections that have not entered the game give way, {0} of them being open",
          m_crowdWarnedAt);
    }
    return true;
  }

  // Once the crowd has halved, its next giving way is logged again.
  void StopWaiting(Admitted& admitted) {
    if (!admitted.Waiting) return;
    (admitted.Heard ? m_heard : m_silent).erase(*std::exchange(admitted.Waiting, std::nullopt));
    if (Unentered() * 2 < m_crowdWarnedAt) m_crowdWarnedAt = 0;
  }

  // The soft limit, which the server raises to the hard one at its start.
  static int32_t OpenFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return INT32_MAX;
    return static_cast<int32_t>(std::min<rlim_t>(files.rlim_cur, INT32_MAX));
  }

  std::mutex m_lock;
  std::map<std::string, Holding> m_addresses;
  std::map<const INetConnection*, Admitted> m_connections;
  // Those that have not entered, the oldest first: not yet heard, and heard, in the order of their first package.
  std::list<const INetConnection*> m_silent, m_heard;
  size_t m_files = 0;          // held by those admitted that have not given way
  size_t m_crowdWarnedAt = 0;  // what had not entered when the first gave way; 0 until one does
  bool m_warnedOfFiles = false;
};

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
    bool Entered = false;
    std::atomic<bool> Heard = false;  // a whole package has come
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

 private:
  void Settle(Backlog& backlog, size_t charge) {
    const std::lock_guard guard(m_lock);
    backlog.Bytes -= charge;
    m_total -= charge;
  }

  std::mutex m_lock;
  size_t m_total = 0;
};

}  // namespace

void Gateway::Start(int32_t port) {
  m_transport->OnAddConnection.Add(this, &Gateway::Accept);
  m_transport->Start("127.0.0.1", port);
}

std::string Gateway::Url() const { return Format("{0}://127.0.0.1:{1}", m_scheme, Port()); }

// Runs on the transport's thread, as do the handlers that it adds.
void Gateway::Accept(const Shared<INetConnection>& connection) {
  const std::string address = connection->RemoteEndPoint().Address;
  if (!Admissions::Instance().Admit(connection, address, m_tuning)) return connection->Disconnect();
  const auto backlog = New<Backlogs::Backlog>();
  MessageLooper::Instance().Post(this, [this, connection, backlog] {
    Open(
        connection, [backlog] { Backlogs::Instance().Enter(*backlog); }, [backlog] { backlog->Dropped = true; });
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
    if (!backlog->Heard.exchange(true)) Admissions::Instance().Hear(&sender);
    const auto failure = New<std::string>();
    const auto package = New<std::optional<NetPackage>>(NetPackage::FromBytes(bytes, true, failure.Get()));
    MessageLooper::Instance().Post(this, [this, sender = &sender, package, failure, charge] {
      if (!charge->Dropped()) Receive(sender, *package, *failure);
    });
  });
  connection->OnDisconnected.Add(this, [this, backlog](INetConnection& sender) {
    std::string ended;
    Backlogs::Instance().Hold(*backlog, 0, m_tuning, ended);
    Admissions::Instance().Release(&sender);
    MessageLooper::Instance().Post(this, [this, sender = &sender] { Close(sender); });
  });
}

void Gateway::Open(const Shared<INetConnection>& connection, const Action& onFirstEntry, Action onDrop) {
  const auto session = New<Session>(connection);
  session->OnDrop = std::move(onDrop);
  session->OnFirstEntry = [entered = connection.Get(), onFirstEntry] {
    Admissions::Instance().Enter(entered);
    onFirstEntry();
  };
  m_sessions[connection.Get()] = session;
  session->LastHeard = Clock::MonotonicMilliseconds();
  WatchEntry(session, session->LastHeard);
}

void Gateway::WatchEntry(const Ref<Session>& session, int64_t openedAt) {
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
  MessageLooper::Instance().DelayPost(next - now, this, [this, session, openedAt] { WatchEntry(session, openedAt); });
}

void Gateway::Receive(INetConnection* connection, const std::optional<NetPackage>& package,
                      const std::string& failure) {
  const auto found = m_sessions.find(connection);
  if (found == m_sessions.end() || found->second->IsDropped()) return;
  if (!package) return found->second->Drop("sent what is no package: " + failure);
  found->second->LastHeard = Clock::MonotonicMilliseconds();
  Requests::Instance().Dispatch(*found->second, *package);
}

void Gateway::Close(INetConnection* connection) {
  if (const auto entry = m_sessions.extract(connection)) Sessions::Instance().SignOut(*entry.mapped());
}

}  // namespace server
