#pragma once

#include "common/config/DefineManager.h"
#include "common/core/FunctionRef.h"
#include "models/general/EC.h"
#include "network/service/NetPackage.h"
#include "server/core/RequestCosts.h"
#include "server/core/Session.h"

namespace server {

// Thrown by a handler, before it changes anything, to answer with this error code.
struct Refusal {
  int32_t ErrorCode;
};

inline void Require(bool condition, int32_t errorCode = EC::InvalidOperation) {
  if (!condition) throw Refusal{errorCode};
}
// For a check that returns its error code.
inline void RequireSuccess(int32_t errorCode) { Require(errorCode == EC::Success, errorCode); }

// The define of that class that a request names, or empty. Unlike `GetDefine`, it logs no error for an unknown name,
// which is the client's mistake.
template <class T>
Shared<T> RequestedDefine(const std::string& name) {
  const DefineManager& defines = DefineManager::Instance();
  return defines.IsDefine(name) ? defines.GetDefine<T>(name) : nullptr;
}

// Hands each received message to its handler, and sees that every request is answered: a refused, failed or unknown one
// gets its response with the error code, and with the request's members of the same names echoed.
class Requests : public Singleton<Requests> {
 public:
  struct Route {
    // The type that the handler answers with; null for one that returns nothing.
    const RecordTable* Response;
    bool NeedsPlayer;
    std::function<void(Session&, const void* request)> Handler;
    // What the gateway's budgets charge it before it is served, its kind's estimate (`RequestCosts`); 0 until `Cost`.
    int64_t Cost = 0;
  };

  // What a request's body may inflate to: the longest that a client sends, a player's settings of 32,000 bytes, with
  // room to spare. A body that claims more is the peer's fault, and is not inflated.
  static constexpr size_t MaxRequestSize = 64 << 10;

  void Add(const RecordTable& request, Route route) { m_routes.Add(&request, std::move(route)); }
  void Dispatch(Session& session, const NetPackage& package);

  // At start, once the features have added their handlers: gives each kind routed its cost from the table; the names
  // of those that it has none for.
  std::vector<std::string> Cost(const RequestCosts& costs);
  // The same, and throws, naming them, if any kind has none, so that no kind is served uncosted.
  void RequireCosts(const RequestCosts& costs);
  // A routed kind's cost; empty for one that has no handler or no cost yet.
  std::optional<int64_t> CostOf(const RecordTable& type) const;

  // For what must follow the answer to the request in hand. It does not run after a refusal.
  void AfterAnswer(Action step) { m_afterAnswer.push_back(std::move(step)); }

  // While one is held, a connection's later requests wait for this many at most; one more ends the connection.
  static constexpr size_t MaxHeld = 64;

  // For a handler whose answer waits on work elsewhere, as its last step: the request in hand gets no answer now, and
  // the connection's later requests wait, in order, until `Resume`, so that answers keep the order of the requests:
  // the gateway keeps them in its turns, and takes them up again as the session tells it (`Session::OnResumed`).
  // A hold is no step toward the game by itself: the work that a bounded queue takes up tells so (`Session::Work`).
  void Hold(Session& session) { session.IsHeld = true; }
  // On the main thread, with the held request: `rest` finishes the handler and sends its response itself; a refusal or
  // failure is answered as a handler's is.
  template <class Request>
  void Resume(Session& session, const Request& request, FunctionRef<void()> rest) {
    Resume(session, TableOf<Request>(), &request, rest);
  }

 private:
  void Serve(Session& session, const RecordTable& type, const void* request);
  void Resume(Session& session, const RecordTable& type, const void* request, FunctionRef<void()> rest);
  // Runs a handler's part, and gives its error code.
  int32_t Run(const Session& session, const RecordTable& type, FunctionRef<void()> part);
  // Echoes the request with its error code, unless the handler has answered it with a success of its own; then runs
  // what waited for a successful answer.
  void Finish(Session& session, const RecordTable& type, const void* request, const RecordTable* response,
              bool answered, int32_t errorCode);

  OrderedMap<const RecordTable*, Route> m_routes;
  std::vector<Action> m_afterAnswer;
};

}  // namespace server
