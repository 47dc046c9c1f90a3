#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>

#include "common/core/Object.h"
#include "common/timers/Timer.h"

namespace server {

// What strangers may make the server do for all, so much in a window, waits here for its turn: the uploads once read,
// the lines of the world's chat. So many go in a window in all (`InAll`), those of young accounts fewer (`Young`), a
// tenth of a window's worth at once. Past that they are served as the web door serves the answers that wait: one of
// each source group in turn, within a group one of each address, within an address one of each account, a share that
// has had no turn yet going first; while both wait, two turns of seasoned accounts to one of young ones. So a crowd of
// many cheap accounts spends the young accounts' turns and no more, and a player who asks now and then waits for one
// round of those who wait.
//
// What waits is bounded, as each holds what it would make: past `Waiting`, the newest of the largest share of the
// lowest class that waits gives way (by group, then address, then account), if its class is below the newcomer's or its
// share is larger than the newcomer's would be; else the newcomer is refused. Each waits `LongestWait` at most.
//
// On the main thread.
class ShareTurns : public common::Object {
 public:
  struct Limits {
    int32_t InAll = 0, Young = 0;  // in a window
    int64_t Window = 60'000;       // milliseconds
    int32_t Waiting = 0;
    int64_t LongestWait = 0;  // milliseconds
  };
  struct Taker {
    int32_t UserId = 0;
    std::string Address;
    bool Seasoned = false;
  };
  // Called once: true when its turn has come, false when it gave way, waited too long or was refused at once.
  using Answer = std::function<void(bool granted)>;

  explicit ShareTurns(std::function<Limits()> limits) : m_limits(std::move(limits)) {}

  void Take(const Taker& taker, Answer answer);
  size_t WaitingCount() const { return m_waiting.size(); }

 private:
  struct Waiting {
    uint64_t Id = 0;
    Taker Who;
    std::string Group;
    Answer Reply;
    int64_t Until = 0;
  };
  using Entry = std::list<Waiting>::iterator;

  // Gives the turns that are due, answers those that waited too long, and waits for the next.
  void Serve();
  // The one of that class to be served next, or the end.
  Entry Next(bool seasoned);
  // The one that gives way to the newcomer, or the end when he is to be refused.
  Entry Yielding(const Waiting& newcomer);
  bool Due(int64_t due, int64_t now, int32_t perWindow) const;
  void Spend(int64_t& due, int64_t now, int32_t perWindow) const;

  std::function<Limits()> m_limits;
  std::list<Waiting> m_waiting;  // in the order in which they came
  // When each group, address and account was last served, by the count of turns; none goes first.
  std::map<std::string, uint64_t> m_groupsServed, m_addressesServed;
  std::map<int32_t, uint64_t> m_accountsServed;
  uint64_t m_turns = 0, m_taken = 0;
  int32_t m_seasonedInRow = 0;  // seasoned turns since the last young one while young ones waited
  int64_t m_allDue = 0, m_youngDue = 0;
  common::Timer m_next{common::TimerType::System, "ShareTurns"};
};

}  // namespace server
