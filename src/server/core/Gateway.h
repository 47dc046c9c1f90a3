#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "common/async/MessageLooper.h"
#include "network/service/NetPackage.h"
#include "network/transports/INetServer.h"
#include "server/core/GatewayTuning.h"
#include "server/core/RequestCosts.h"
#include "server/core/Session.h"

namespace server {

// One listening transport. It gives each connection a session, and hands what arrives to the main thread.
class Gateway : public Object {
 public:
  // A connection must enter the game within `EnterTimeout`, and say something at least every `QuietTimeout` until it
  // has. An address that holds `ConnectionsPerAddress` connections over all gateways, or `UnenteredPerAddress` that
  // have not entered, makes one of its own that has not entered give way to its newcomer, of those held for
  // `NewcomerGrace`. Of all addresses, at most `AllUnentered` connections that have not entered are held, nor
  // any that would leave fewer than `FileReserve` of the process's files: one that has not entered gives way to a new
  // one, or for a file one in the game, as `common::WhoGivesWay` picks it (`Admissions`). What a connection has sent
  // and the main thread has not yet served, with what it holds of a package not yet ended, may reach `WaitingBytes`, or
  // `UnenteredWaitingBytes` before it has entered, and while all connections together have more than `AllWaitingBytes`
  // waiting, each may have only the smaller share. The gateway drops those that break any of these. Zero sets no limit.
  //
  // The main thread takes up the requests of every gateway's connections in turn, each spending its cost (`costs`, 1
  // for each without them) from the budgets that `tuning` gives, as `RequestTurns` shares them.
  Gateway(std::string scheme, Shared<INetServer> transport, const GatewayTuning& tuning = {}, RequestCosts costs = {})
      : m_scheme(std::move(scheme)), m_transport(std::move(transport)), m_tuning(tuning), m_costs(std::move(costs)) {}
  ~Gateway() override;

  // On loopback; a port of 0 is any free one.
  void Start(int32_t port);
  int32_t Port() const { return m_transport->LocalEndPoint().Port; }
  std::string Url() const;

 private:
  void Accept(const Shared<INetConnection>& connection);
  // `onFirstEntry` is called as the session first enters the game, and `onDrop` if it is dropped; `waitingBytes` says
  // what its connection has waiting.
  void Open(const Shared<INetConnection>& connection, const Action& onFirstEntry, Action onDrop,
            std::function<size_t()> waitingBytes);
  // Drops the session if it has not entered the game in time, or else looks again when it next might have to.
  void WatchEntry(INetConnection* connection, const Ref<Session>& session, int64_t openedAt);
  // A package has come: it waits for its turn, its bytes still charged to its connection while `charged` lives, which
  // says whether the connection has not been dropped for them.
  void Arrive(INetConnection* connection, const Shared<std::optional<NetPackage>>& package, const std::string& failure,
              std::function<bool()> charged);
  // Its turn has come; it reached the main thread at `arrived`, in ticks of `Clock::Monotonic`.
  void Serve(INetConnection* connection, Session& session, const NetPackage& package, int64_t arrived);
  // Signs out the player of a connection that gave way in the game, tells him why, and ends it.
  void LetGo(const std::weak_ptr<INetConnection>& leaving);
  // A connection has ended, and it starts nothing more. What a player in the game asked of it before its end is still
  // served, in its turn and within its budgets, as his last words before he closes (a report of his signing out)
  // always were; then his session ends (`End`). Meanwhile nothing is sent, and the transport is gone (`Session::End`):
  // such sessions are bounded by address and in all (`Endings`), and past a bound, as with one that had not entered,
  // or one held for work elsewhere, the session ends at once with what waited.
  void Close(INetConnection* connection);
  void End(Session& session);

  std::string m_scheme;
  Shared<INetServer> m_transport;
  const GatewayTuning m_tuning;
  const RequestCosts m_costs;
  struct Opened {
    Shared<Session> Peer;
    // The next look at whether it has entered, cancelled as the connection ends, so that what a crowd of strangers
    // leaves behind goes with it.
    DelayedPost Watch;
    std::function<size_t()> WaitingBytes;
    size_t EndedWith = 0;  // what its connection had waiting as it ended
  };
  std::map<INetConnection*, Opened> m_sessions;  // main thread only
  std::map<const Session*, Opened> m_ending;     // the same, once their connections have ended
};

}  // namespace server
