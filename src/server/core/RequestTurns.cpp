/*
 * Shares the main thread out by a tree of groups, addresses and connections, in which a node
 * stands in its parent's list just while it has something ready. A new request, a hold or a rest
 * changes one node, and `Refresh` carries that up as far as it matters. `Next` wakes what has
 * rested, follows the front of the lists down to a request and charges its estimate; `Took` then
 * corrects that charge, so it belongs before the following `Next`. Nodes point at each other,
 * which the maps allow, as their elements stay in place until erased.
 */
#include "server/core/RequestTurns.h"

#include <algorithm>
#include <stdexcept>

#include "common/core/Format.h"

namespace server {
namespace {

// A seasoned connection's address and group, apart from those of the young accounts and strangers there; and those of
// a connection from the players' address, apart from the strangers of its group.
std::string SeasonedKey(const std::string& key) { return "*" + key; }
std::string PlayersKey(const std::string& key) { return "+" + key; }

// The time that a cost moves a budget's due time on by, at so many units a second.
int64_t TimeOf(int64_t cost, int64_t rate) { return std::max<int64_t>(cost, 1) * RequestTurns::Window / rate; }

// The same for a cost charged in place of one charged before (none for 0), which may move it back.
int64_t TimeOf(int64_t cost, int64_t charged, int64_t rate) {
  // At a rate of 500000, 300 in place of 100 gives 600 - 200 = 400, and 100 in place of 300 gives
  // -400.
  return TimeOf(cost, rate) - (charged > 0 ? TimeOf(charged, rate) : 0);
}

}  // namespace

void RequestBudgets::RequireNested(const std::array<std::string_view, 4>& names) const {
  const std::array<int64_t, 4> budgets{PerConnection, PerAddress, PerGroup, InAll};
  for (size_t inner = 0; inner < budgets.size(); ++inner) {
    if (budgets[inner] > RequestTurns::Window) {
      throw std::runtime_error(
          Format("{0} is {1}, past the {2} microseconds of a second of one core, which is all "
                 "that the main thread has",
                 names[inner], budgets[inner], RequestTurns::Window));
    }
    // Every pair is compared, not just neighbours, as a 0 between two would hide a conflict: with
    // 500, 0, 0 and 400, the connection's is refused against all's.
    for (size_t outer = inner + 1; outer < budgets.size(); ++outer) {
      if (budgets[inner] <= 0 || budgets[outer] <= 0 || budgets[inner] <= budgets[outer]) continue;
      throw std::runtime_error(Format("{0} is {1}, past {2}, {3}, which holds it; set it to {3} at most", names[inner],
                                      budgets[inner], names[outer], budgets[outer]));
    }
  }
}

void RequestTurns::Open(Key connection, const std::string& address, const std::string& group) {
  Node& opened = m_connections[connection];
  // A connection opened again must leave its old address first, whose list may point at it; its
  // backlog, its flags and what it had spent are then reset.
  Detach(opened);
  opened = Node{.Kind = Level::Connection, .Self = connection, .Address = address, .Group = group};
  Attach(opened);
  // After `Attach`, so that the new connection's address and group have children and stay;
  // addresses before groups, as letting an address go may empty its group.
  Sweep(m_addresses, m_addressesSweep);
  Sweep(m_groups, m_groupsSweep);
}

void RequestTurns::Add(Key connection, Request request) {
  const auto found = m_connections.find(connection);
  if (found == m_connections.end()) return;
  found->second.Waiting.push_back(std::move(request));
  Refresh(found->second);
}

size_t RequestTurns::Waiting(Key connection) const {
  const auto found = m_connections.find(connection);
  return found == m_connections.end() ? 0 : found->second.Waiting.size();
}

void RequestTurns::SetHeld(Key connection, bool held) {
  const auto found = m_connections.find(connection);
  if (found == m_connections.end() || found->second.Held == held) return;
  found->second.Held = held;
  Refresh(found->second);
}

void RequestTurns::SetSeasoned(Key connection, bool seasoned) {
  const auto found = m_connections.find(connection);
  if (found == m_connections.end() || found->second.Seasoned == seasoned) return;
  Node& node = found->second;
  // The connection takes its backlog and its own spending along to the address and group of its
  // new kind; what the old ones have spent stays with them.
  Detach(node);
  node.Seasoned = seasoned;
  Attach(node);
}

void RequestTurns::SetPlayersAddress(Key connection, bool players) {
  const auto found = m_connections.find(connection);
  if (found == m_connections.end() || found->second.PlayersAddress == players) return;
  Node& node = found->second;
  Detach(node);
  node.PlayersAddress = players;
  Attach(node);
}

void RequestTurns::Close(Key connection) {
  const auto found = m_connections.find(connection);
  if (found == m_connections.end()) return;
  Detach(found->second);
  m_connections.erase(found);
}

std::optional<RequestTurns::Request> RequestTurns::Next(int64_t now, int64_t& wakeAt) {
  m_lastNow = now;
  while (!m_resting.empty() && m_resting.top().Until <= now) {
    const Resting woken = m_resting.top();
    m_resting.pop();
    Node* node = Find(woken);
    if (!node || node->RestsUntil != woken.Until) continue;  // gone, or started anew
    node->RestsUntil = 0;
    Refresh(*node);
    if (node->Kind != Level::Connection) Forget(*node, now);
  }
  wakeAt = m_resting.empty() ? Never : m_resting.top().Until;
  if (m_turns.empty() && m_playersTurns.empty()) return std::nullopt;
  // With an `InAll` of 500000 and a due time of 0, a cost of 60000 taken at 0 moves that to
  // 120000, so the next request waits until 20000.
  if (m_budgets.InAll > 0 && m_allDue > now + AllWindow) {
    wakeAt = m_allDue - AllWindow;
    return std::nullopt;
  }
  // The players' groups and the rest by turns, while both have one ready.
  const bool players = !m_playersTurns.empty() && (m_turns.empty() || m_playersFirst);
  m_playersFirst = !players;
  Node& group = *(players ? m_playersTurns : m_turns).front();
  Node& address = *group.Ready.front();
  Node& connection = *address.Ready.front();
  Request request = std::move(connection.Waiting.front());
  connection.Waiting.pop_front();
  // With connections 1 and 2 at one address and 3 at another of the same group, all with a
  // backlog, the turns go 1, 3, 2, 3, 1.
  for (Node* taken : {&group, &address, &connection}) Rotate(*taken);
  m_taken = Taken{.Connection = connection.Self,
                  .Address = address.Budgeted ? address.Name : std::string(),
                  .Group = group.Budgeted ? group.Name : std::string(),
                  .Cost = request.Cost};
  // Idle time earns no credit: a budget last due at 0 and charged at 5000000 counts from 5000000,
  // not from 0.
  for (Node* taken : {&connection, &address, &group}) taken->Due = std::max(taken->Due, now);
  m_allDue = std::max(m_allDue, now);
  Charge(request.Cost, 0, now);
  Refresh(connection);
  wakeAt = m_resting.empty() ? Never : m_resting.top().Until;
  return request;
}

void RequestTurns::Took(int64_t took, int64_t now) {
  if (!m_taken) return;
  Charge(took, m_taken->Cost, now);
  m_taken.reset();
}

void RequestTurns::Charge(int64_t cost, int64_t charged, int64_t now) {
  const Taken& taken = *m_taken;
  // Looked up by key, as the connection may have closed while it was served; its address and group
  // are charged all the same while they are there.
  if (const auto found = m_connections.find(taken.Connection);
      found != m_connections.end() && m_budgets.PerConnection > 0)
    Spend(found->second, TimeOf(cost, charged, m_budgets.PerConnection), now);
  const bool address = !taken.Address.empty() && m_budgets.PerAddress > 0;
  if (const auto found = m_addresses.find(taken.Address); address && found != m_addresses.end())
    Spend(found->second, TimeOf(cost, charged, m_budgets.PerAddress), now);
  const bool group = !taken.Group.empty() && m_budgets.PerGroup > 0;
  if (const auto found = m_groups.find(taken.Group); group && found != m_groups.end())
    Spend(found->second, TimeOf(cost, charged, m_budgets.PerGroup), now);
  if (m_budgets.InAll > 0) m_allDue += TimeOf(cost, charged, m_budgets.InAll);
}

RequestTurns::Node* RequestTurns::Find(const Resting& resting) {
  if (resting.Kind == Level::Connection) {
    const auto found = m_connections.find(resting.Self);
    return found == m_connections.end() ? nullptr : &found->second;
  }
  std::map<std::string, Node>& nodes = resting.Kind == Level::Address ? m_addresses : m_groups;
  const auto found = nodes.find(resting.Name);
  return found == nodes.end() ? nullptr : &found->second;
}

bool RequestTurns::IsReady(const Node& node) const {
  if (node.RestsUntil != 0) return false;
  if (node.Kind == Level::Connection) return !node.Held && !node.Waiting.empty();
  return !node.Ready.empty();
}

void RequestTurns::Refresh(Node& node) {
  const bool ready = IsReady(node);
  // An unchanged node ends the climb. A resting address is unlisted but keeps its own list, so its
  // connections keep the order of their turns until it wakes.
  if (ready == node.Listed) return;
  // The list follows from `Parent` and `Players`, so neither may change while the node is listed.
  std::list<Node*>& list = ListOf(node);
  if (ready) {
    node.Place = list.insert(list.end(), &node);
  } else {
    list.erase(node.Place);
  }
  node.Listed = ready;
  if (node.Parent) Refresh(*node.Parent);
}

void RequestTurns::Rotate(Node& node) {
  if (!node.Listed) return;
  std::list<Node*>& list = ListOf(node);
  list.splice(list.end(), list, node.Place);
}

void RequestTurns::Spend(Node& node, int64_t time, int64_t now) {
  node.Due += time;
  // Past a second's worth it rests, or rests until later; back within it, it may go again at once.
  const int64_t restsUntil = node.Due > now + Window ? node.Due - Window : 0;
  if (restsUntil == node.RestsUntil) return;
  node.RestsUntil = restsUntil;
  if (restsUntil != 0) m_resting.push({node.RestsUntil, node.Kind, node.Self, node.Name});
  Refresh(node);
}

void RequestTurns::Attach(Node& connection) {
  const bool seasoned = connection.Seasoned;
  const auto keyOf = [&](const std::string& key) {
    return seasoned ? SeasonedKey(key) : connection.PlayersAddress ? PlayersKey(key) : key;
  };
  const std::string groupKey = keyOf(connection.Group);
  const std::string addressKey = keyOf(connection.Address);
  Node& group = m_groups[groupKey];
  group.Kind = Level::Group;
  group.Name = groupKey;
  group.Budgeted = !seasoned;
  group.Players = !seasoned && connection.PlayersAddress;
  Node& address = m_addresses[addressKey];
  // Just made by the lookup above; an address that was there is counted in its group already.
  if (!address.Parent) {
    address.Kind = Level::Address;
    address.Name = addressKey;
    address.Budgeted = !seasoned;
    address.Parent = &group;
    ++group.Children;
  }
  connection.Parent = &address;
  ++address.Children;
  Refresh(connection);
}

void RequestTurns::Detach(Node& connection) {
  Node* address = std::exchange(connection.Parent, nullptr);
  if (!address) return;
  // Taken out by hand, as `Refresh` would look for the list through `Parent`, which is null by
  // now.
  if (connection.Listed) {
    address->Ready.erase(connection.Place);
    connection.Listed = false;
    Refresh(*address);
  }
  --address->Children;
  Forget(*address, m_lastNow);
}

void RequestTurns::Forget(Node& node, int64_t now) {
  // One that still owes time is kept, so closing connections and opening them again does not clear
  // what their address or group has spent.
  if (node.Children != 0 || node.RestsUntil != 0 || node.Due > now) return;
  if (node.Kind == Level::Group) {
    m_groups.erase(node.Name);
    return;
  }
  Node& group = *node.Parent;
  m_addresses.erase(node.Name);
  --group.Children;
  Forget(group, now);
}

void RequestTurns::Sweep(std::map<std::string, Node>& nodes, size_t& sweepAt) {
  if (nodes.size() < sweepAt) return;
  for (auto entry = nodes.begin(); entry != nodes.end();) {
    Node& node = entry->second;
    const bool idle = node.Children == 0 && node.RestsUntil == 0 && node.Due <= m_lastNow;
    if (idle && node.Parent) --node.Parent->Children;
    entry = idle ? nodes.erase(entry) : std::next(entry);
  }
  // With 3000 left, the next sweep comes at 6000, so the work of sweeping stays in proportion to
  // the nodes added since.
  sweepAt = std::max<size_t>(1024, 2 * nodes.size());
}

}  // namespace server
