#include "server/core/ShareTurns.h"

#include <algorithm>
#include <tuple>

#include "common/core/time/Clock.h"
#include "server/core/SourceGroup.h"

namespace server {
namespace {

// What the served marks may hold beyond those that wait; past it, those that wait for nothing are forgotten, and have
// their first turn again.
constexpr size_t MostMarks = 1024;

template <class Key>
uint64_t MarkOf(const std::map<Key, uint64_t>& marks, const Key& key) {
  const auto found = marks.find(key);
  return found == marks.end() ? 0 : found->second;
}

}  // namespace

// Served at once when its turn is due and none waits before it; else it waits, if there is room or a larger share
// gives it way.
void ShareTurns::Take(const Taker& taker, Answer answer) {
  const Limits limits = m_limits();
  const uint64_t id = ++m_taken;
  m_waiting.push_back({id, taker, SourceGroupOf(taker.Address), std::move(answer),
                       Clock::MonotonicMilliseconds() + limits.LongestWait});
  Serve();
  if (std::cmp_less_equal(m_waiting.size(), std::max(limits.Waiting, 0))) return;
  const auto newcomer = std::ranges::find(m_waiting, id, &Waiting::Id);
  if (newcomer == m_waiting.end()) return;
  const Entry yielding = Yielding(*newcomer);
  const Entry refused = yielding == m_waiting.end() ? newcomer : yielding;
  const Answer reply = std::move(refused->Reply);
  m_waiting.erase(refused);
  reply(false);
}

bool ShareTurns::Due(int64_t due, int64_t now, int32_t perWindow) const {
  if (perWindow <= 0) return false;
  return due <= now + m_limits().Window / 10;
}

void ShareTurns::Spend(int64_t& due, int64_t now, int32_t perWindow) const {
  due = std::max(due, now) + m_limits().Window / std::max(perWindow, 1);
}

void ShareTurns::Serve() {
  const Limits limits = m_limits();
  const int64_t now = Clock::MonotonicMilliseconds();
  std::vector<Answer> late;
  std::erase_if(m_waiting, [&](Waiting& waiting) {
    if (waiting.Until > now) return false;
    late.push_back(std::move(waiting.Reply));
    return true;
  });
  std::vector<Answer> granted;
  while (Due(m_allDue, now, limits.InAll)) {
    const Entry seasoned = Next(true);
    const Entry young = Due(m_youngDue, now, limits.Young) ? Next(false) : m_waiting.end();
    const bool bothWait = seasoned != m_waiting.end() && young != m_waiting.end();
    const Entry served =
        young != m_waiting.end() && (seasoned == m_waiting.end() || m_seasonedInRow >= 2) ? young : seasoned;
    if (served == m_waiting.end()) break;
    m_seasonedInRow = served == young ? 0 : m_seasonedInRow + (bothWait ? 1 : 0);
    Spend(m_allDue, now, limits.InAll);
    if (!served->Who.Seasoned) Spend(m_youngDue, now, limits.Young);
    ++m_turns;
    m_groupsServed[served->Group] = m_turns;
    m_addressesServed[served->Who.Address] = m_turns;
    m_accountsServed[served->Who.UserId] = m_turns;
    granted.push_back(std::move(served->Reply));
    m_waiting.erase(served);
  }
  if (m_groupsServed.size() + m_addressesServed.size() + m_accountsServed.size() > MostMarks) {
    const auto waits = [this](const auto& matches) { return std::ranges::any_of(m_waiting, matches); };
    std::erase_if(m_groupsServed, [&](const auto& mark) {
      return !waits([&](const Waiting& waiting) { return waiting.Group == mark.first; });
    });
    std::erase_if(m_addressesServed, [&](const auto& mark) {
      return !waits([&](const Waiting& waiting) { return waiting.Who.Address == mark.first; });
    });
    std::erase_if(m_accountsServed, [&](const auto& mark) {
      return !waits([&](const Waiting& waiting) { return waiting.Who.UserId == mark.first; });
    });
  }
  if (m_waiting.empty()) {
    m_next.Stop();
  } else {
    // The next turn, or the first of those that wait to wait too long.
    int64_t next = std::ranges::min(m_waiting, {}, &Waiting::Until).Until;
    const bool youngWait = std::ranges::any_of(m_waiting, [](const Waiting& waiting) { return !waiting.Who.Seasoned; });
    const bool seasonedWait =
        std::ranges::any_of(m_waiting, [](const Waiting& waiting) { return waiting.Who.Seasoned; });
    const int64_t ahead = limits.Window / 10;
    if (limits.InAll > 0 && (seasonedWait || (youngWait && limits.Young > 0))) {
      const int64_t due = youngWait && !seasonedWait ? std::max(m_allDue, m_youngDue) : m_allDue;
      next = std::min(next, due - ahead);
    }
    m_next.After(std::max<int64_t>(next - now, 1), this, &ShareTurns::Serve);
  }
  for (const Answer& answer : late) answer(false);
  for (const Answer& answer : granted) answer(true);
}

// By the group, then the address, then the account that was served longest ago, and then the oldest.
ShareTurns::Entry ShareTurns::Next(bool seasoned) {
  Entry best = m_waiting.end();
  std::tuple<uint64_t, uint64_t, uint64_t> bestMarks{};
  for (Entry entry = m_waiting.begin(); entry != m_waiting.end(); ++entry) {
    if (entry->Who.Seasoned != seasoned) continue;
    const std::tuple marks{MarkOf(m_groupsServed, entry->Group), MarkOf(m_addressesServed, entry->Who.Address),
                           MarkOf(m_accountsServed, entry->Who.UserId)};
    if (best == m_waiting.end() || marks < bestMarks) std::tie(best, bestMarks) = std::tuple(entry, marks);
  }
  return best;
}

// The newest of the largest share: of the group that holds the most, its address that holds the most, and its account
// that holds the most. In the newcomer's own class, it goes down a level only where the largest share is his own, and
// gives way only to a share that would still be smaller.
ShareTurns::Entry ShareTurns::Yielding(const Waiting& newcomer) {
  const bool youngWait = std::ranges::any_of(
      m_waiting, [&](const Waiting& waiting) { return !waiting.Who.Seasoned && waiting.Id != newcomer.Id; });
  const bool lowest = !youngWait;  // the class that gives way: the young while any of them waits
  if (newcomer.Who.Seasoned < lowest) return m_waiting.end();
  bool mine = newcomer.Who.Seasoned == lowest;
  std::vector<Entry> candidates;
  for (Entry entry = m_waiting.begin(); entry != m_waiting.end(); ++entry)
    if (entry->Who.Seasoned == lowest && entry->Id != newcomer.Id) candidates.push_back(entry);
  if (candidates.empty()) return m_waiting.end();

  // Keeps the candidates of the largest share by that key, of two as large the one that holds the newest; false when
  // the newcomer is to be refused.
  const auto narrow = [&](const auto& key) {
    std::map<std::decay_t<decltype(key(newcomer))>, std::pair<int32_t, size_t>> shares;  // its count, its newest
    for (size_t i = 0; i < candidates.size(); ++i) {
      auto& share = shares[key(*candidates[i])];
      share = {share.first + 1, i};
    }
    const auto most = std::ranges::max_element(shares, {}, [](const auto& share) { return share.second; });
    const auto chosen = most->first;
    if (mine) {
      const bool own = chosen == key(newcomer);
      const auto found = shares.find(key(newcomer));
      const int32_t ownWould = (found == shares.end() ? 0 : found->second.first) + 1;
      if (!own && most->second.first <= ownWould) return false;
      mine = own;  // within his own share he competes further down; another's larger share gives way
    }
    std::erase_if(candidates, [&](const Entry& entry) { return key(*entry) != chosen; });
    return true;
  };
  if (!narrow([](const Waiting& waiting) { return waiting.Group; })) return m_waiting.end();
  if (!narrow([](const Waiting& waiting) { return waiting.Who.Address; })) return m_waiting.end();
  if (!narrow([](const Waiting& waiting) { return waiting.Who.UserId; })) return m_waiting.end();
  if (mine) return m_waiting.end();  // the largest share is his own account's
  return candidates.back();          // the newest
}

}  // namespace server
