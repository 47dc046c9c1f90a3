#include "server/core/GatewayAdmissions.h"

#include <sys/resource.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "common/core/log/Logger.h"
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
  if (found == m_connections.end() || !found->second.Waiting || std::exchange(found->second.Heard, true)) return;
  Group& group = m_groups.at(found->second.Group);
  group.Heard.splice(group.Heard.end(), group.Silent, *found->second.Waiting);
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
  holding.Warned = false;
  --holding.Unentered;
  StopWaiting(found->second);
}

void Admissions::Release(const INetConnection* connection) {
  const std::lock_guard guard(m_lock);
  auto admitted = m_connections.extract(connection);
  if (!admitted) return;
  m_warnedOfFiles = m_warnedOfUnderWay = false;
  if (admitted.mapped().HoldsFile && !admitted.mapped().Leaving) --m_files;
  StopWaiting(admitted.mapped());
  const auto found = m_addresses.find(admitted.mapped().Address);
  if (found == m_addresses.end()) return;
  Holding& holding = found->second;
  holding.Warned = false;
  if (!admitted.mapped().Entered) --holding.Unentered;
  if (--holding.Connections <= 0) m_addresses.erase(found);
}

bool Admissions::Larger::operator()(const Group* left, const Group* right) const {
  // No two groups grew at the same admission.
  return std::pair(left->Unentered(), left->GrewAt) > std::pair(right->Unentered(), right->GrewAt);
}

bool Admissions::Take(const Shared<INetConnection>& connection, const std::string& address, const GatewayTuning& tuning,
                      std::vector<std::weak_ptr<INetConnection>>& givingWay) {
  Holding& holding = m_addresses[address];
  if (tuning.ConnectionsPerAddress > 0 && holding.Connections >= tuning.ConnectionsPerAddress) {
    if (!std::exchange(holding.Warned, true))
      Logger::LogWarning("Refusing connections from {0}, which holds {1} already", address, holding.Connections);
  } else if (tuning.UnenteredPerAddress > 0 && holding.Unentered >= tuning.UnenteredPerAddress) {
    if (!std::exchange(holding.Warned, true))
      Logger::LogWarning("Refusing connections from {0}, which holds {1} that have not entered the game", address,
                         holding.Unentered);
  } else {
    // The newcomer counts in its group, so that of groups as large, its own gives way.
    const bool holdsFile = connection->HoldsDescriptor();
    ++holding.Connections;
    ++holding.Unentered;
    m_files += holdsFile ? 1 : 0;
    std::string groupOf = SourceGroupOf(address);
    Group& group = m_groups[groupOf];
    Regroup(group, [&] {
      group.GrewAt = ++m_admissions;
      group.Silent.push_back(connection.Get());
    });
    Admitted& admitted = m_connections[connection.Get()] = {.Address = address,
                                                            .Group = std::move(groupOf),
                                                            .Connection = connection.Std(),
                                                            .Waiting = std::prev(group.Silent.end()),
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
    if (!forFiles && !std::exchange(m_warnedOfUnderWay, true))
      Logger::LogWarning("Refusing connections, the {0} that have not entered the game having their sign-ins under way",
                         m_unentered);
  }
  if (holding.Connections == 0) m_addresses.erase(address);
  return false;
}

// Of the largest group that has one that may give way, the oldest that has not been heard, or else that has been; for
// a file, of those that hold one; never the newcomer. False when there is none.
bool Admissions::GiveWay(std::vector<std::weak_ptr<INetConnection>>& givingWay, bool forFile,
                         const INetConnection* newcomer) {
  const auto mayGiveWay = [&](const INetConnection* connection) {
    const Admitted& admitted = m_connections.at(connection);
    return connection != newcomer && !admitted.UnderWay && (!forFile || admitted.HoldsFile);
  };
  const INetConnection* leaving = nullptr;
  for (const Group* group : m_ranked) {
    auto found = std::ranges::find_if(group->Silent, mayGiveWay);
    if (found == group->Silent.end() && (found = std::ranges::find_if(group->Heard, mayGiveWay)) == group->Heard.end())
      continue;
    leaving = *found;
    break;
  }
  if (!leaving) return false;
  Admitted& oldest = m_connections.at(leaving);
  StopWaiting(oldest);
  oldest.Leaving = true;
  m_files -= oldest.HoldsFile ? 1 : 0;
  givingWay.push_back(oldest.Connection);
  if (m_crowdWarnedAt == 0) {
    m_crowdWarnedAt = m_unentered;
    Logger::LogWarning("Letting the oldest connections that have not entered the game give way, {0} of them being open",
                       m_crowdWarnedAt);
  }
  return true;
}

// Changes the group where the ranking cannot see it, and forgets it once it is empty.
void Admissions::Regroup(Group& group, FunctionRef<void()> change) {
  const size_t before = group.Unentered();
  if (before > 0) m_ranked.erase(&group);
  change();
  m_unentered = m_unentered - before + group.Unentered();
  if (group.Unentered() > 0) m_ranked.insert(&group);
}

// Once the crowd has halved, its next giving way is logged again.
void Admissions::StopWaiting(Admitted& admitted) {
  if (!admitted.Waiting) return;
  const auto found = m_groups.find(admitted.Group);
  Regroup(found->second, [&] {
    (admitted.Heard ? found->second.Heard : found->second.Silent).erase(*std::exchange(admitted.Waiting, std::nullopt));
  });
  if (found->second.Unentered() == 0) m_groups.erase(found);
  if (m_unentered * 2 < m_crowdWarnedAt) m_crowdWarnedAt = 0;
}

}  // namespace server
