#include "server/core/GatewayAdmissions.h"

#include <sys/resource.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "common/core/log/Logger.h"
#include "common/core/time/Clock.h"
#include "server/core/SourceGroup.h"

namespace server {
namespace {

// The soft limit, which the server raises to the hard one at its start.
int32_t OpenFileLimit() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return INT32_MAX;
  return static_cast<int32_t>(std::min<rlim_t>(files.rlim_cur, INT32_MAX));
}

}  // namespace

bool Admissions::Admit(const Shared<INetConnection>& connection, const std::string& address,
                       const GatewayTuning& tuning) {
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

void Admissions::Hear(const INetConnection* connection) {
  const std::lock_guard guard(m_lock);
  const auto found = m_connections.find(connection);
  if (found == m_connections.end() || !found->second.Waiting || std::exchange(found->second.Heard, true) ||
      found->second.SignedIn)
    return;
  Source& source = *PlaceOf(found->second).second;
  source.Heard.splice(source.Heard.end(), source.Silent, *found->second.Waiting);
}

void Admissions::SetSignedIn(const INetConnection* connection, bool signedIn) {
  const std::lock_guard guard(m_lock);
  const auto found = m_connections.find(connection);
  if (found == m_connections.end() || !found->second.Waiting || found->second.SignedIn == signedIn) return;
  Admitted& admitted = found->second;
  Source& source = *PlaceOf(admitted).second;
  Queue& from = QueueOf(source, admitted);
  admitted.SignedIn = signedIn;
  admitted.Heard = true;  // by what it sent to sign in
  Queue& to = QueueOf(source, admitted);
  to.splice(to.end(), from, *admitted.Waiting);
}

void Admissions::SetUnderWay(const INetConnection* connection, bool underWay) {
  const std::lock_guard guard(m_lock);
  const auto found = m_connections.find(connection);
  if (found != m_connections.end()) found->second.UnderWay = underWay;
}

void Admissions::Enter(const INetConnection* connection) {
  const std::lock_guard guard(m_lock);
  const auto found = m_connections.find(connection);
  if (found == m_connections.end() || std::exchange(found->second.Entered, true)) return;
  Holding& holding = m_addresses[found->second.Address];
  --holding.Unentered;
  StopWaiting(found->second);
  Recount(found->second, holding);
}

void Admissions::Release(const INetConnection* connection) {
  const std::lock_guard guard(m_lock);
  auto admitted = m_connections.extract(connection);
  if (!admitted) return;
  m_warnedOfFiles = false;
  if (admitted.mapped().HoldsFile && !admitted.mapped().Leaving) --m_files;
  StopWaiting(admitted.mapped());
  const auto found = m_addresses.find(admitted.mapped().Address);
  if (found == m_addresses.end()) return;
  Holding& holding = found->second;
  if (admitted.mapped().Leaving) --holding.Leaving;
  if (!admitted.mapped().Entered) --holding.Unentered;
  if (--holding.Connections * 2 < holding.WarnedAt) holding.WarnedAt = 0;
  if (holding.Connections <= 0) {
    m_addresses.erase(found);
  } else if (admitted.mapped().Entered) {
    Recount(admitted.mapped(), holding);
  }
}

bool Admissions::Take(const Shared<INetConnection>& connection, const std::string& address, const GatewayTuning& tuning,
                      std::vector<std::weak_ptr<INetConnection>>& givingWay) {
  std::string groupOf = SourceGroupOf(address);
  Holding& holding = m_addresses[address];
  // One for one, so that a crowd let in within its grace, once it has aged, is not cut back at once: those that then
  // took its place would all be younger than the players' connections beside it.
  GiveWayAt(groupOf, address, holding, tuning, givingWay);
  // The newcomer counts in its group, so that of groups as large, its own gives way.
  const bool holdsFile = connection->HoldsDescriptor();
  ++holding.Connections;
  ++holding.Unentered;
  m_files += holdsFile ? 1 : 0;
  Group& group = m_groups[groupOf];
  Source& source = group.Addresses[address];
  Regroup(group, source, [&] {
    group.GrewAt = source.GrewAt = ++m_admissions;
    source.InGame = holding.Connections - holding.Unentered;
    source.Silent.push_back(connection.Get());
  });
  Admitted& admitted = m_connections[connection.Get()] = {.Address = address,
                                                          .Group = std::move(groupOf),
                                                          .Connection = connection.Std(),
                                                          .Waiting = std::prev(source.Silent.end()),
                                                          .AdmittedAt = Clock::MonotonicMilliseconds(),
                                                          .HoldsFile = holdsFile};
  const auto files = static_cast<size_t>(std::max(OpenFileLimit() - tuning.FileReserve, 0));
  const auto outOfFiles = [&] { return holdsFile && tuning.FileReserve > 0 && m_files > files; };
  const auto crowded = [&] { return tuning.AllUnentered > 0 && m_unentered > size_t(tuning.AllUnentered); };
  while (crowded() && GiveWay(givingWay, false, connection.Get())) {
  }
  while (outOfFiles() && GiveWay(givingWay, true, connection.Get())) {
  }
  if (!outOfFiles() && !crowded()) return true;
  const bool forFiles = outOfFiles();
  StopWaiting(admitted);
  m_connections.erase(connection.Get());
  --holding.Connections;
  --holding.Unentered;
  m_files -= holdsFile ? 1 : 0;
  if (forFiles && !std::exchange(m_warnedOfFiles, true))
    Logger::LogWarning("Refusing connections, {0} being open, so that {1} files stay for others", m_files,
                       tuning.FileReserve);
  if (!forFiles)
    m_refusingUnderWay.Happened(
        Format("the {0} that have not entered the game having their sign-ins under way", m_unentered));
  if (holding.Connections == 0) m_addresses.erase(address);
  return false;
}

// Of the address's own that have been held past their grace, the oldest that has not been heard, or else that has
// been, and whose sign-in is not under way; none of those that have signed in. None when the address is within its
// bounds.
void Admissions::GiveWayAt(const std::string& group, const std::string& address, Holding& holding,
                           const GatewayTuning& tuning, std::vector<std::weak_ptr<INetConnection>>& givingWay) {
  const auto ofGroup = m_groups.find(group);
  if (ofGroup == m_groups.end()) return;
  const auto ofAddress = ofGroup->second.Addresses.find(address);
  if (ofAddress == ofGroup->second.Addresses.end()) return;
  const Source& source = ofAddress->second;
  const auto unentered = static_cast<int64_t>(source.Unentered());
  const bool full =
      (tuning.ConnectionsPerAddress > 0 && holding.Connections - holding.Leaving >= tuning.ConnectionsPerAddress) ||
      (tuning.UnenteredPerAddress > 0 && unentered >= tuning.UnenteredPerAddress);
  if (!full) return;
  const int64_t settled = Clock::MonotonicMilliseconds() - tuning.NewcomerGrace;
  const auto mayGiveWay = [&](const INetConnection* connection) {
    const Admitted& admitted = m_connections.at(connection);
    return !admitted.UnderWay && admitted.AdmittedAt <= settled;
  };
  for (const Queue* queue : {&source.Silent, &source.Heard}) {
    const auto found = std::ranges::find_if(*queue, mayGiveWay);
    if (found == queue->end()) continue;
    if (holding.WarnedAt == 0) {
      holding.WarnedAt = holding.Connections;
      Logger::LogWarning(
          "Letting the oldest connections from {0} that have not entered the game give way to its newcomers, {1} of "
          "them being open",
          address, unentered);
    }
    return Leave(m_connections.at(*found), givingWay);
  }
}

// Of the largest group and its largest address that have one that may give way, the oldest that has not been heard, or
// else that has been; for a file, of those that hold one; never the newcomer. Those that have signed in go, by the same
// order, only when no other may. False when there is none.
bool Admissions::GiveWay(std::vector<std::weak_ptr<INetConnection>>& givingWay, bool forFile,
                         const INetConnection* newcomer) {
  const auto mayGiveWay = [&](const INetConnection* connection) {
    const Admitted& admitted = m_connections.at(connection);
    return connection != newcomer && !admitted.UnderWay && (!forFile || admitted.HoldsFile);
  };
  const auto firstOf = [&](std::initializer_list<Queue Source::*> queues) -> const INetConnection* {
    for (const Group* group : m_ranked) {
      for (const Source* source : group->Ranked) {
        for (Queue Source::*const queue : queues) {
          const Queue& waiting = source->*queue;
          if (const auto found = std::ranges::find_if(waiting, mayGiveWay); found != waiting.end()) return *found;
        }
      }
    }
    return nullptr;
  };
  const INetConnection* leaving = firstOf({&Source::Silent, &Source::Heard});
  if (!leaving) leaving = firstOf({&Source::SignedIn});
  if (!leaving) return false;
  Leave(m_connections.at(leaving), givingWay);
  if (m_crowdWarnedAt == 0) {
    m_crowdWarnedAt = m_unentered;
    Logger::LogWarning("Letting the oldest connections that have not entered the game give way, {0} of them being open",
                       m_crowdWarnedAt);
  }
  return true;
}

void Admissions::Leave(Admitted& leaving, std::vector<std::weak_ptr<INetConnection>>& givingWay) {
  StopWaiting(leaving);
  leaving.Leaving = true;
  m_files -= leaving.HoldsFile ? 1 : 0;
  ++m_addresses.at(leaving.Address).Leaving;
  givingWay.push_back(leaving.Connection);
}

bool Admissions::Larger::operator()(const Group* left, const Group* right) const {
  return std::pair(left->Unentered(), left->GrewAt) > std::pair(right->Unentered(), right->GrewAt);
}

void Admissions::Recount(const Admitted& admitted, const Holding& holding) {
  const auto group = m_groups.find(admitted.Group);
  if (group == m_groups.end()) return;
  const auto source = group->second.Addresses.find(admitted.Address);
  if (source == group->second.Addresses.end()) return;
  Regroup(group->second, source->second, [&] { source->second.InGame = holding.Connections - holding.Unentered; });
}

std::pair<Admissions::Group*, Admissions::Source*> Admissions::PlaceOf(const Admitted& admitted) {
  Group& group = m_groups.at(admitted.Group);
  return {&group, &group.Addresses.at(admitted.Address)};
}

// Changes the group's address where the rankings cannot see it.
void Admissions::Regroup(Group& group, Source& source, FunctionRef<void()> change) {
  const size_t before = group.Unentered(), ofSource = source.Unentered();
  if (before > 0) m_ranked.erase(&group);
  if (ofSource > 0) group.Ranked.erase(&source);
  change();
  group.Count = group.Count - ofSource + source.Unentered();
  m_unentered = m_unentered - before + group.Unentered();
  if (source.Unentered() > 0) group.Ranked.insert(&source);
  if (group.Unentered() > 0) m_ranked.insert(&group);
}

// Forgets the address and the group once they are empty. Once the crowd has halved, its next giving way is logged
// again.
void Admissions::StopWaiting(Admitted& admitted) {
  if (!admitted.Waiting) return;
  const std::pair<Group*, Source*> place = PlaceOf(admitted);
  Group& group = *place.first;
  Source& source = *place.second;
  Regroup(group, source, [&] { QueueOf(source, admitted).erase(*std::exchange(admitted.Waiting, std::nullopt)); });
  if (source.Unentered() == 0) group.Addresses.erase(admitted.Address);
  if (group.Unentered() == 0) m_groups.erase(admitted.Group);
  if (m_unentered * 2 < m_crowdWarnedAt) m_crowdWarnedAt = 0;
}

}  // namespace server
