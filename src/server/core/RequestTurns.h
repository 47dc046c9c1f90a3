#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

// What may be spent of the main thread in a second, in microseconds of one core, the units of the requests' costs
// (`RequestCosts`): by each connection, by each address and each source group (by those of young accounts alone), and
// by all together. Zero sets no limit.
struct RequestBudgets {
  int64_t PerConnection = 0;
  int64_t PerAddress = 0;
  int64_t PerGroup = 0;
  int64_t InAll = 0;

  // Throws, naming the budgets as `names` lists them (of a connection, an address, a group and all), when one is past
  // a second of one core, which is all that the main thread has, or past one that holds it: a connection's past its
  // address's, its group's or all's, an address's past its group's or all's, a group's past all's.
  void RequireNested(const std::array<std::string_view, 4>& names) const;
};

// The requests that wait for the main thread, taken up in turn: one of each source group that has one ready, within
// a group one of each address, within an address one of each connection, so that no connection's backlog stands ahead
// of another's next request, and a request that comes now and then waits behind one round at most. Each request spends
// its cost from its connection's budget, its address's and its group's, and from that of all: the estimate of its kind
// as it is taken, and what it took of the main thread once it has been served (`Took`). One whose connection,
// address or group has spent a second's worth rests until its budget has come back to that, and waits meanwhile in
// its connection's backlog, which the gateway bounds by its bytes. All together go a tenth of a second's worth ahead
// at most, and past that wait for their time, shared as above. A connection signed in to a seasoned account spends its
// own budget and all's, and its address's and group's are its own: a crowd of throw-away accounts spends only its own
// source's. A connection from the players' address (the gateway's sign: one where players are in the game, or entered
// lately) takes its turns and spends its budgets in an address and a group apart from the rest of its source's, its
// players' own, and the groups of the players' addresses take every other turn while the rest have one ready too: a
// crowd that fills the turns, as one that asks again as soon as it is answered gathers where they are slowest, holds
// back the players beside it by one of its requests, not by one of each of its groups or addresses, and a stranger
// takes their place only by entering the game from each address, within their budgets. A held connection
// (`Requests::Hold`) keeps its requests, in order, until it is resumed.
//
// Times are in microseconds of the monotonic clock, given by the caller, so that a test steps them. Main thread only.
class RequestTurns {
 public:
  using Key = const void*;  // a connection
  struct Request {
    int64_t Cost = 1;
    std::function<void()> Serve;
  };

  static constexpr int64_t Window = 1'000'000;   // a budget's second's worth, spent at once
  static constexpr int64_t AllWindow = 100'000;  // what all may go ahead of their rate
  static constexpr int64_t Never = INT64_MAX;

  void SetBudgets(const RequestBudgets& budgets) { m_budgets = budgets; }
  const RequestBudgets& Budgets() const { return m_budgets; }

  // A connection's address, and the source group that shares it.
  void Open(Key connection, const std::string& address, const std::string& group);
  void Add(Key connection, Request request);
  // Its requests waiting.
  size_t Waiting(Key connection) const;
  void SetHeld(Key connection, bool held);
  void SetSeasoned(Key connection, bool seasoned);
  void SetPlayersAddress(Key connection, bool players);
  // Lets go of what it had waiting.
  void Close(Key connection);

  // The request whose turn it is, taken out; empty when none may go now, with `wakeAt` the time when one may, or
  // `Never` while none waits for a time. Its cost is spent from its budgets until `Took` tells what it took.
  std::optional<Request> Next(int64_t now, int64_t& wakeAt);
  // What the request that `Next` gave last took of the main thread as it was served, in microseconds: its connection's
  // budget, its address's, its group's and all's are charged that in place of its cost, even if it has closed
  // meanwhile. Then `Next` may give another, as it takes the time of the budgets that have come back.
  void Took(int64_t took, int64_t now);

 private:
  enum class Level : uint8_t { Group, Address, Connection };
  struct Node {
    Level Kind{};
    std::string Name;    // its key, of an address or group
    Key Self = nullptr;  // of a connection
    Node* Parent = nullptr;
    // Of an address or group: its children that have a request ready, in the order of their turns, and how many it
    // has in all.
    std::list<Node*> Ready;
    size_t Children = 0;
    // Its place in its parent's `Ready`, or in the groups' turns.
    std::list<Node*>::iterator Place;
    bool Listed = false;
    bool Budgeted = true;  // a seasoned connection's address and group are its own, and spend no budget
    bool Players = false;  // a group of the players' address
    int64_t Due = 0;       // when what it has spent would be back to nothing
    int64_t RestsUntil = 0;
    // Of a connection.
    std::deque<Request> Waiting;
    bool Held = false;
    std::string Address, Group;
    bool Seasoned = false;
    bool PlayersAddress = false;
  };
  // Found again by its key as it wakes, as it may have gone meanwhile.
  struct Resting {
    int64_t Until;
    Level Kind;
    Key Self;
    std::string Name;
    bool operator>(const Resting& other) const { return Until > other.Until; }
  };
  Node* Find(const Resting& resting);

  bool IsReady(const Node& node) const;
  std::list<Node*>& ListOf(const Node& node) {
    return node.Parent ? node.Parent->Ready : node.Players ? m_playersTurns : m_turns;
  }
  // Lists or unlists it in its parent, and so up the levels.
  void Refresh(Node& node);
  // Behind the others of its level, after its turn.
  void Rotate(Node& node);
  // Charges the request that `Next` gave last's budgets `cost` in place of `charged` (none for 0).
  void Charge(int64_t cost, int64_t charged, int64_t now);
  // Moves its budget's due time on by that time, or back by a negative one, and rests it while that is more than a
  // second's worth ahead.
  void Spend(Node& node, int64_t time, int64_t now);
  void Attach(Node& connection);
  void Detach(Node& connection);
  // Lets go of an address or group that holds nothing and whose budget has come back.
  void Forget(Node& node, int64_t now);
  void Sweep(std::map<std::string, Node>& nodes, size_t& sweepAt);

  RequestBudgets m_budgets;
  std::map<Key, Node> m_connections;
  // A seasoned connection's own, and those of the players' address, under keys of their own.
  std::map<std::string, Node> m_addresses, m_groups;
  std::list<Node*> m_turns;         // the groups that have a request ready
  std::list<Node*> m_playersTurns;  // of those, the players' address's
  bool m_playersFirst = true;       // whose turn it is, while both have one ready
  std::priority_queue<Resting, std::vector<Resting>, std::greater<>> m_resting;
  int64_t m_allDue = 0;
  // The request that `Next` gave last, until `Took`: the keys of its connection, address and group as it was taken,
  // as it may have changed its address's and group's since, or closed, and the cost that they were charged.
  struct Taken {
    Key Connection = nullptr;
    std::string Address, Group;  // empty for one that spends no budget
    int64_t Cost = 0;
  };
  std::optional<Taken> m_taken;
  int64_t m_lastNow = 0;
  size_t m_addressesSweep = 1024, m_groupsSweep = 1024;  // past this many, those that hold nothing are let go
};

}  // namespace server
