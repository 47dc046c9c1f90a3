/*
 * Decides which connections are held when an address, the crowd that has not entered the game or
 * the process's files reach their bounds, and which ones make room. `Admit` takes the lock and
 * runs `Take`, which books the newcomer and has `WhoGivesWay` pick leavers until the bounds hold,
 * or undoes the booking and refuses. `Leave` takes a leaver out of most counts at once, while its
 * record stays until `Release` is told that the connection has ended. In between, `SetSignedIn`,
 * `SetUnderWay`, `Step` and `Enter` record the progress that the next choice weighs. One lock
 * guards all of this state, and the private methods expect it to be held.
 */
#include "server/core/GatewayAdmissions.h"

#include <sys/resource.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "common/core/Format.h"
#include "common/core/log/Logger.h"
#include "common/core/time/Clock.h"
#include "server/core/SourceGroup.h"

namespace server {
namespace {

// The soft limit, which the server raises to the hard one at its start.
int32_t OpenFileLimit() {
  rlimit files{};
  // A limit that cannot be read counts as none: INT32_MAX less the reserve is a bound that the
  // count of files does not reach in practice.
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return INT32_MAX;
  return static_cast<int32_t>(std::min<rlim_t>(files.rlim_cur, INT32_MAX));
}

}  // namespace

// The leavers are ended even when the newcomer is refused, since `Take` may have picked some
// before it found nobody more to pick.
bool Admissions::Admit(const Shared<INetConnection>& connection, const std::string& address,
                       const GatewayTuning& tuning, std::shared_ptr<const std::atomic<int32_t>> asking) {
  std::vector<GivingWay> givingWay;
  bool admitted = false;
  {
    const std::lock_guard guard(m_lock);
    admitted = Take(connection, address, tuning, std::move(asking), givingWay);
  }
  // Outside the lock, as a transport may end a connection at once and tell of it here.
  for (const GivingWay& leaving : givingWay) {
    // Only one that has entered the game brings a `LetGo`, which signs its player out first; any
    // other is simply disconnected, unless it has gone by itself in the meantime.
    if (leaving.LetGo) {
      leaving.LetGo();
    } else if (const auto shared = leaving.Connection.lock()) {
      shared->Disconnect();
    }
  }
  return admitted;
}

// May be told the same state again and again: the two marks follow each call, but `SignedInAt`
// moves only when `signedIn` changes. Otherwise a connection could renew its grace with each
// request and never count as overstayed.
void Admissions::SetSignedIn(const INetConnection* connection, bool signedIn, bool seasoned, bool provenDevice) {
  const std::lock_guard guard(m_lock);
  const auto found = m_connections.find(connection);
  if (found == m_connections.end()) return;
  found->second.Seasoned = signedIn && seasoned;
  found->second.ProvenDevice = signedIn && provenDevice;
  if (found->second.SignedIn == signedIn) return;
  found->second.SignedIn = signedIn;
  found->second.SignedInAt = Clock::MonotonicMilliseconds();
}

void Admissions::SetUnderWay(const INetConnection* connection, bool underWay) {
  const std::lock_guard guard(m_lock);
  const auto found = m_connections.find(connection);
  if (found != m_connections.end()) found->second.UnderWay = underWay;
}

// Steps and admissions draw from one counter, so `LastStep` can be compared between connections
// and two of them never tie, as they could by the clock.
void Admissions::Step(const INetConnection* connection) {
  const std::lock_guard guard(m_lock);
  const auto found = m_connections.find(connection);
  if (found != m_connections.end()) found->second.LastStep = ++m_order;
}

// Counts once for a connection. One already picked to leave is passed over, because `Leave` has
// taken it out of `Unentered` and a second decrement would spoil the count.
void Admissions::Enter(const INetConnection* connection, std::function<void()> letGo) {
  const std::lock_guard guard(m_lock);
  const auto found = m_connections.find(connection);
  if (found == m_connections.end() || found->second.Entered || found->second.Leaving) return;
  found->second.Entered = true;
  found->second.LastStep = ++m_order;
  found->second.LetGo = std::move(letGo);
  --m_addresses.at(found->second.Address).Unentered;
  m_unentered.erase(connection);
  const int64_t now = Clock::MonotonicMilliseconds();
  // Old entries are swept only when the map is full. If it is still full after that, the address
  // is not noted here, but its `Holding` below remembers the entry for as long as the address has
  // a connection.
  if (m_entries.size() >= MostEntriesKept)
    std::erase_if(m_entries,
                  [&](const auto& entry) { return now - entry.second >= common::GiveWayNumbers::PlayersAddressMs; });
  if (m_entries.size() < MostEntriesKept) m_entries[found->second.Address] = now;
  found->second.Held->EnteredAt = now;
  // The warning is armed again only once the crowd has fallen below half of what it was when
  // warned of: after a warning at 100, 50 keep it silent and 49 arm it. A crowd that hovers at the
  // bound so warns once.
  if (m_unentered.size() * 2 < m_crowdWarnedAt) m_crowdWarnedAt = 0;
}

bool Admissions::FromPlayersAddress(const INetConnection* connection) {
  const std::lock_guard guard(m_lock);
  const auto found = m_connections.find(connection);
  return found != m_connections.end() && IsPlayersAddress(*found->second.Held, Clock::MonotonicMilliseconds());
}

// The last step for each admitted connection. One that is not on record, such as a refused
// newcomer, changes nothing.
void Admissions::Release(const INetConnection* connection) {
  const std::lock_guard guard(m_lock);
  auto admitted = m_connections.extract(connection);
  if (!admitted) return;
  const Admitted& gone = admitted.mapped();
  // `Leave` has already given back the file and the unentered place of one that was leaving, so
  // each is given back here only for one that ends by itself.
  if (gone.HoldsFile && !gone.Leaving) --m_files;
  m_unentered.erase(connection);
  if (m_unentered.size() * 2 < m_crowdWarnedAt) m_crowdWarnedAt = 0;
  const auto found = m_addresses.find(gone.Address);
  if (found == m_addresses.end()) return;
  Holding& holding = found->second;
  if (gone.Leaving) --holding.Leaving;
  if (!gone.Entered && !gone.Leaving) --holding.Unentered;
  if (--holding.Connections * 2 < holding.WarnedAt) holding.WarnedAt = 0;
  // The records of connections point at their address's `Holding`, so it may go only with the last
  // of them, those still leaving included.
  if (holding.Connections <= 0) m_addresses.erase(found);
}

bool Admissions::Take(const Shared<INetConnection>& connection, const std::string& address, const GatewayTuning& tuning,
                      std::shared_ptr<const std::atomic<int32_t>> asking, std::vector<GivingWay>& givingWay) {
  const int64_t now = Clock::MonotonicMilliseconds();
  // No timer ends a spell of refusals; the first newcomer after a quiet time does.
  for (size_t kind = 0; kind < 2; ++kind) {
    if (now - m_refusedAt[kind] >= QuietMs) m_refusals[kind].Ended();
  }
  Holding& holding = m_addresses[address];
  if (holding.Connections == 0) {
    holding.Address = address;
    holding.Group = SourceGroupOf(address);
    // The address's `Holding` went with its last connection, so a player who comes back finds his
    // entry in `m_entries`, and his address still counts as a player's.
    const auto entered = m_entries.find(address);
    if (entered != m_entries.end()) holding.EnteredAt = entered->second;
  }
  // At the address's bounds one for one, so that a crowd let in within its grace, once it has aged, is not cut back at
  // once: those that then took its place would all be younger than the players' connections beside it.
  const bool full =
      (tuning.ConnectionsPerAddress > 0 && holding.Connections - holding.Leaving >= tuning.ConnectionsPerAddress) ||
      (tuning.UnenteredPerAddress > 0 && holding.Unentered >= tuning.UnenteredPerAddress);
  if (full) {
    // Only one admitted at least `NewcomerGrace` ago may go. If there is none, the newcomer is let
    // in above the address's bound, and only the bounds over all addresses can still refuse it.
    if (const INetConnection* leaving = WhoGivesWay(nullptr, &address, false, now - tuning.NewcomerGrace, tuning)) {
      if (holding.WarnedAt == 0) {
        holding.WarnedAt = holding.Connections;
        Logger::LogWarning(
            "Letting connections from {0} that have not entered the game give way to its newcomers, {1} of them "
            "being open",
            address, holding.Unentered);
      }
      Leave(leaving, givingWay);
    }
  }
  const bool holdsFile = connection->HoldsDescriptor();
  // The newcomer is booked before those bounds are looked at, so that it is counted against them
  // and stands in the snapshot beside the others. Each count raised here has to be undone on
  // refusal below.
  ++holding.Connections;
  ++holding.Unentered;
  m_files += holdsFile ? 1 : 0;
  const uint64_t order = ++m_order;
  m_connections[connection.Get()] = {.Address = address,
                                     .Held = &holding,
                                     .Connection = connection.Std(),
                                     .Order = order,
                                     .LastStep = order,
                                     .AdmittedAt = now,
                                     .HoldsFile = holdsFile,
                                     .Asking = std::move(asking)};
  m_unentered.insert(connection.Get());
  // The limit is read afresh for each newcomer, so one lowered while the server runs takes effect
  // at the next. With a limit of 1024 and a reserve of 100, 924 files are allowed and the 925th
  // makes somebody give way.
  const auto files = static_cast<size_t>(std::max(OpenFileLimit() - tuning.FileReserve, 0));
  const auto outOfFiles = [&] { return holdsFile && tuning.FileReserve > 0 && m_files > files; };
  const auto crowded = [&] { return tuning.AllUnentered > 0 && m_unentered.size() > size_t(tuning.AllUnentered); };
  // Each pass takes one connection out of the counts, so the loop ends. Files are looked at first,
  // because for a file a player in the game may be picked too, and for the crowd only one that has
  // not entered.
  for (bool forFile = false;;) {
    forFile = outOfFiles();
    if (!forFile && !crowded()) return true;
    const INetConnection* leaving = WhoGivesWay(connection.Get(), nullptr, forFile, now, tuning);
    if (!leaving) break;
    Leave(leaving, givingWay);
    if (m_connections.at(leaving).Entered) {
      // Told once a spell, which ends after a quiet time without one.
      if (now - std::exchange(m_playersLetGoAt, now) >= QuietMs)
        Logger::LogWarning("Letting players in the game give way to newcomers, the files being spent: {0} open",
                           m_files);
      continue;
    }
    if (m_crowdWarnedAt == 0) {
      m_crowdWarnedAt = m_unentered.size();
      Logger::LogWarning("Letting connections that have not entered the game give way, {0} of them being open",
                         m_crowdWarnedAt);
    }
  }
  // Asked before the booking is undone, as the newcomer's own file is what passes the bound: 925
  // against 924 is out of files, while 924 after the undoing would lay the refusal to the crowd.
  const bool forFiles = outOfFiles();
  m_connections.erase(connection.Get());
  m_unentered.erase(connection.Get());
  --holding.Connections;
  --holding.Unentered;
  m_files -= holdsFile ? 1 : 0;
  if (holding.Connections == 0) m_addresses.erase(address);
  Refused(forFiles, tuning);
  return false;
}

// Returns null when nobody may go. `m_snapshot` and `m_candidates` are filled in step, so an index
// into the one names the connection in the other; they are members, used again at each call under
// the lock.
const INetConnection* Admissions::WhoGivesWay(const INetConnection* newcomer, const std::string* address, bool forFile,
                                              int64_t settled, const GatewayTuning& tuning) {
  using common::Keeps;
  const int64_t now = Clock::MonotonicMilliseconds();
  m_snapshot.clear();
  m_candidates.clear();
  const auto hold = [&](const INetConnection* connection, const Admitted& admitted) {
    uint8_t signs = 0;
    bool overstayed = false;
    if (admitted.Entered) {
      signs |= common::SignOf(Keeps::InGame);
    } else {
      // Signing in protects for `SignedInGraceMs` only. After that the connection loses this sign
      // and the proven device's with it, and is marked as overstayed until it enters.
      const bool signedInLately =
          admitted.SignedIn && now - admitted.SignedInAt < common::GiveWayNumbers::SignedInGraceMs;
      overstayed = admitted.SignedIn && !signedInLately;
      if (admitted.UnderWay) signs |= common::SignOf(Keeps::UnderWay);
      if (signedInLately) signs |= common::SignOf(Keeps::SignedIn);
      if (signedInLately && admitted.ProvenDevice) signs |= common::SignOf(Keeps::ProvenDevice);
      // At the bounds of its own address, all of its own would bear the same.
      if (!address && IsPlayersAddress(*admitted.Held, now)) signs |= common::SignOf(Keeps::PlayersAddress);
    }
    // `Since` and `LastStep` are places in the common order, not times. The newcomer and those
    // still within their grace are listed as well, with `MayGo` false, so that the choice sees
    // them as holders.
    m_snapshot.push_back({.Group = admitted.Held->Group,
                          .Address = admitted.Held->Address,
                          .Since = static_cast<int64_t>(admitted.Order),
                          .LastStep = static_cast<int64_t>(admitted.LastStep),
                          .Signs = signs,
                          .Overstayed = overstayed,
                          .Asks = !admitted.Entered && admitted.Asking && admitted.Asking->load() > 0,
                          .Waits = admitted.UnderWay && !admitted.Entered,
                          .Seasoned = admitted.Seasoned,
                          .Entered = admitted.Entered,
                          .MayGo = connection != newcomer && admitted.AdmittedAt <= settled});
    m_candidates.push_back(connection);
  };
  if (forFile && !address) {
    for (const auto& [connection, admitted] : m_connections) {
      if (admitted.HoldsFile && !admitted.Leaving) hold(connection, admitted);
    }
  } else {
    for (const INetConnection* connection : m_unentered) {
      const Admitted& admitted = m_connections.at(connection);
      if ((address && admitted.Address != *address) || (forFile && !admitted.HoldsFile)) continue;
      hold(connection, admitted);
    }
  }
  // One whose request has arrived and waits for the transport to read it is on its way as much as one whose package
  // waits for the main thread: a newcomer who has connected to register, while the transport is behind with a crowd
  // that comes back as fast as it goes. The system is asked of the one chosen alone, and again a few times at most.
  std::optional<size_t> leaving = common::WhoGivesWay(m_snapshot, KeptBy(tuning));
  // One found with unread bytes is marked as asking and the choice is made again. A choice stands
  // once it is in the game, already asks, has nothing unread or is gone, or when the looks are
  // used up.
  for (size_t asked = 0; leaving && asked < UnreadLooks; ++asked) {
    common::Holder& chosen = m_snapshot[*leaving];
    if (chosen.Entered || chosen.Asks) break;
    const std::shared_ptr<INetConnection> connection = m_connections.at(m_candidates[*leaving]).Connection.lock();
    if (!connection || !connection->HasUnread()) break;
    chosen.Asks = true;
    leaving = common::WhoGivesWay(m_snapshot, KeptBy(tuning));
  }
  return leaving ? m_candidates[*leaving] : nullptr;
}

// `Unentered` leaves out those that are leaving, so they are taken from `Connections` too, and
// what remains above it is in the game: of 5 connections with 1 leaving and 3 unentered, 4 is more
// than 3, so one player is there.
bool Admissions::IsPlayersAddress(const Holding& holding, int64_t now) {
  return holding.Connections - holding.Leaving > holding.Unentered ||
         now - holding.EnteredAt < common::GiveWayNumbers::PlayersAddressMs;
}

// The file and the unentered place are freed at once, before the transport closes anything, so
// that the loop in `Take` sees the gain. `Connections` still counts it until `Release`, which
// `Leaving` makes up for.
void Admissions::Leave(const INetConnection* leaving, std::vector<GivingWay>& givingWay) {
  Admitted& admitted = m_connections.at(leaving);
  admitted.Leaving = true;
  m_unentered.erase(leaving);
  m_files -= admitted.HoldsFile ? 1 : 0;
  Holding& holding = *admitted.Held;
  ++holding.Leaving;
  if (!admitted.Entered) --holding.Unentered;
  givingWay.push_back({admitted.Connection, std::exchange(admitted.LetGo, nullptr)});
}

common::Kept Admissions::KeptBy(const GatewayTuning& tuning) {
  // A negative setting is taken as 0, since the cast would turn it into a huge number.
  return common::GiveWayNumbers::Gateway(static_cast<size_t>(std::max(tuning.ConnectionsPerAddress, 0)));
}

void Admissions::RequireRoomBeyondKept(const GatewayTuning& tuning) {
  using common::Keeps;
  const common::Kept kept = KeptBy(tuning);
  const size_t unentered = common::GiveWayNumbers::UnenteredKept(kept[Keeps::PlayersAddress]);
  // The bound must be above what the signs keep, not equal to it: if they keep 50, then 50 throws
  // and 51 passes. A bound of 0 is no bound and is not checked.
  if (tuning.AllUnentered > 0 && static_cast<size_t>(tuning.AllUnentered) <= unentered) {
    throw std::runtime_error(Format(
        "Server/GatewayTuning.json: AllUnentered is {0}, which leaves no place beyond the {1} that the signs of those "
        "that have not entered keep ({2} under way, {3} signed in, {4} of the players' address) with the {5} whose "
        "hash waits that go after the rest; set it above {1}, or to 0 for no bound",
        tuning.AllUnentered, unentered, kept[Keeps::UnderWay], kept[Keeps::SignedIn], kept[Keeps::PlayersAddress],
        kept.Waiting));
  }
}

// The two reasons have spells of their own, so a shortage of files is told even during a run of
// refusals for the crowd. The time noted here is what `Take` measures the quiet from.
void Admissions::Refused(bool forFiles, const GatewayTuning& tuning) {
  const size_t kind = forFiles ? 1 : 0;
  m_refusedAt[kind] = Clock::MonotonicMilliseconds();
  m_refusals[kind].Happened(forFiles ? Format("{0} being open, {1} files kept", m_files, tuning.FileReserve)
                                     : Format("{0} that have not entered", m_unentered.size()));
}

}  // namespace server
