#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <mutex>

#include "common/core/log/Logger.h"
#include "network/detail/WebStream.h"
#include "network/web/server/HttpListener.h"

namespace network::detail {

class WebSession {
 public:
  // The listener is closing.
  virtual void Shutdown() = 0;
  // The connection gives way to another.
  virtual void GiveWay() { Shutdown(); }

 protected:
  ~WebSession() = default;
};

// Where a connection comes from, as the bounds share it: made once for the connection.
struct Source {
  asio::ip::address Address;
  std::string Group;  // its source group (`SourceGroupOf`), as text
  std::string Text;   // the address, as text
};

// The network that an address belongs to, as a stranger's addresses are shared: an IPv4 address's /16, an IPv6
// address's /48, loopback's alike.
asio::ip::address SourceGroupOf(const asio::ip::address& address);
Source SourceOf(const asio::ip::address& address);

// An idle connection, in a queue of those that may give way.
struct IdleEntry {
  std::weak_ptr<WebSession> Session;
  std::shared_ptr<const Source> From;
  std::chrono::steady_clock::time_point Since;  // it came to the queue
  // Of a body that is arriving: what it holds, when its first byte came, and who its route says sends it.
  size_t Held = 0;
  std::chrono::steady_clock::time_point BodyBegan;
  std::string Sender;
};

// Where it stands there.
struct IdleTicket {
  std::list<IdleEntry>::iterator Place;
  bool Opening = false;
  bool Answering = false;
};

// What the sessions of one listener share. Each keeps it alive, as a session may be held long after the listener has
// gone. Once `Run` has begun, only `Post` is for other threads.
class HttpService : public std::enable_shared_from_this<HttpService> {
 public:
  HttpService(HttpListenerOptions options, HttpListenerHandlers handlers)
      : Options(std::move(options)), m_handlers(std::move(handlers)) {}

  const HttpListenerOptions Options;
  asio::io_context Io{1};

  // The owner's handlers, called no more once it has gone: a request is then refused, and a WebSocket is not opened.
  void OnRequest(const Shared<HttpContext>& context, Action done);
  void BodyLimit(const Shared<HttpContext>& context, HttpListenerHandlers::BodyAnswer answer);
  bool OnWebSocketOpened(const Shared<IWebSocketConnection>& connection);
  void OnWebSocketClosed(const Shared<IWebSocketConnection>& connection);

  // Returns the port that was bound.
  int32_t Listen(const std::string& host, int32_t port, bool secure);
  // Until the service is closed and its last connection has ended.
  void Run();
  void Close();
  // The owner has gone on this thread, from within a handler: closes, and calls no handler of it again.
  void Orphan();

  // Dropped once `Run` has ended.
  void Post(Action work);
  void Track(const std::shared_ptr<WebSession>& session);

  // A connection that has sent no request yet, or one whose request's body is arriving, after the oldest that it
  // displaces have been shut down.
  IdleTicket Opening(const std::shared_ptr<WebSession>& session, const std::shared_ptr<const Source>& from);
  // Its body begins to arrive, sent by whom its route names (none: the connection alone).
  void BodyBegins(IdleTicket ticket, std::string sender);
  // What an arriving body holds now. Past the bound of all, bodies give way by share (`WhichBodyGivesWay`), perhaps
  // this one.
  void Hold(IdleTicket ticket, size_t bytes);
  // One that waits for its next request, after the oldest that it displaces has been shut down.
  IdleTicket Waiting(const std::shared_ptr<WebSession>& session, const std::shared_ptr<const Source>& from);
  // It has gone, or has begun to be served.
  void Leave(IdleTicket ticket);
  // One whose answer is being made or written, which counts in its address's bound of openings; it leaves once the
  // answer is written, or it has gone. Past the bound of all, one of those being answered gives way by share, the
  // newcomer counting in its own (`common::WhoGivesWay`).
  IdleTicket Answering(const std::shared_ptr<WebSession>& session, const std::shared_ptr<const Source>& from);

  // A piece of an answer, of so many bytes: `granted` is called once it fits in what all pieces hold together, at once
  // or once others' have been taken, and tells whether it still wants the piece. A piece granted is given back once it
  // has been written.
  void TakePiece(size_t bytes, std::function<bool()> granted);
  void GivePiece(size_t bytes);

  // A step of writing an answer, a record's worth of one connection: run in turn with all others', a few in each turn
  // of the door's thread, so that a newcomer's handshake and request, which run between two turns, wait behind a few
  // records at most however many answers are being written.
  void InTurn(Action step);

  // When a request of the address may be answered, within its `Options.AnswersPerAddress` a second: now, or the time
  // that it waits for, which is its turn taken.
  std::chrono::steady_clock::time_point AnswerTurn(const asio::ip::address& address);
  // Its turn among all addresses, within `Options.AnswersInAll` a second: `granted` is called at once or once the turn
  // has come, and tells whether the request still wants it. The source groups that wait take one turn each in turn,
  // and within a group its addresses, so that a crowd of many addresses of a few networks shares as those networks.
  void TakeTurnOfAll(const asio::ip::address& address, std::function<bool()> granted);

 private:
  struct Door {
    Tcp::acceptor Acceptor;
    asio::steady_timer Pause;
    asio::ssl::context* Tls;
  };

  asio::ssl::context& TlsContext();
  void Accept(Door& door);
  void Admit(Door& door, Tcp::socket socket);
  void RunUntilIdle();
  // Gives the turns that are due to the addresses that wait, and waits for the next.
  void ServeTurns();
  // Runs the next few steps of writing answers, and leaves the rest to a later turn.
  void RunSteps();
  // Shuts the oldest idle connection down, an opening one first; false when there was none.
  bool GiveWay();
  void GiveWay(std::list<IdleEntry>& queue, std::list<IdleEntry>::iterator entry);

  const HttpListenerHandlers m_handlers;
  bool m_orphaned = false;
  std::optional<asio::ssl::context> m_tls;
  std::list<Door> m_doors;
  std::vector<std::weak_ptr<WebSession>> m_sessions;
  // The oldest first.
  std::list<IdleEntry> m_openings, m_waiting;
  std::list<IdleEntry> m_answering;
  // Those in `m_openings` and `m_answering`, by address.
  std::map<asio::ip::address, size_t> m_openingsFrom;
  size_t m_held = 0;     // by the bodies in `m_openings`
  size_t m_sending = 0;  // the bytes of the pieces being written
  std::list<std::pair<size_t, std::function<bool()>>> m_waitingForPieces;
  // When each address's next answer would be one too many for its second, until then.
  std::map<asio::ip::address, std::chrono::steady_clock::time_point> m_answersDue;
  size_t m_answersSweep = 1024;  // past this many, those that are past are let go
  // When the next answer of all would be one too many for its second; the requests that wait for their turn, by
  // address; the addresses that wait, by source group, in the order of their turns; and the groups in theirs.
  std::chrono::steady_clock::time_point m_allDue;
  std::map<asio::ip::address, std::list<std::function<bool()>>> m_turnsWaiting;
  std::map<asio::ip::address, std::list<asio::ip::address>> m_groupsWaiting;
  std::list<asio::ip::address> m_groupTurns;
  asio::steady_timer m_nextTurn{Io};
  // Those that wait for their turn, the first first; and whether a turn is due.
  std::deque<Action> m_steps;
  bool m_stepsDue = false;
  // A descriptor from here on lies in the reserve.
  int m_reserveBegins = 0;
  bool m_closed = false;
  std::mutex m_postLock;
  bool m_ended = false;
};

}  // namespace network::detail
