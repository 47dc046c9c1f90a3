#include "network/SendBudget.h"

#include "common/collections/GiveWay.h"
#include "network/SourceGroup.h"

namespace network {

SendBudget::Holding::Holding(SendBudget& budget, std::string group, std::string address, int64_t since,
                             std::function<bool()> behind, std::function<void()> giveWay)
    : m_budget(budget),
      m_group(std::move(group)),
      m_address(std::move(address)),
      m_since(since),
      m_readerBehind(std::move(behind)),
      m_giveWay(std::move(giveWay)) {}

SendBudget::Holding::~Holding() { Leave(); }

void SendBudget::Holding::Leave() {
  const std::lock_guard guard(m_budget.m_lock);
  if (m_left.exchange(true)) return;
  m_going = true;
  m_budget.Give(m_kept.exchange(0));
  std::erase(m_budget.m_holdings, this);
}

void SendBudget::Holding::Add(size_t size) {
  if (m_left) return;
  m_budget.Add(size);
  m_kept += size;
  // Left meanwhile, from another thread: whichever of the two sees it gives it back.
  if (m_left) m_budget.Give(m_kept.exchange(0));
}

void SendBudget::Holding::Give(size_t size) {
  if (m_left) return;
  m_kept -= size;
  m_budget.Give(size);
}

bool SendBudget::Holding::Allows(size_t waiting, size_t size, size_t each, common::FunctionRef<bool()> readerBehind) {
  if (m_going && waiting > 0) return false;
  return m_budget.Allows(waiting, size, each) ||
         (waiting > 0 && (each == 0 || waiting + size <= each) && m_budget.Crowded(*this, size, readerBehind));
}

bool SendBudget::Holding::Take(size_t waiting, size_t size, size_t each, common::FunctionRef<bool()> readerBehind) {
  if (!Allows(waiting, size, each, readerBehind)) return false;
  Add(size);
  return true;
}

std::unique_ptr<SendBudget::Holding> SendBudget::Join(std::string_view address, std::function<bool()> readerBehind,
                                                      std::function<void()> giveWay) {
  std::string group = SourceGroupOf(address);
  const std::lock_guard guard(m_lock);
  std::unique_ptr<Holding> holding(new Holding(*this, std::move(group), std::string(address), m_joined++,
                                               std::move(readerBehind), std::move(giveWay)));
  m_holdings.push_back(holding.get());
  return holding;
}

bool SendBudget::Allows(size_t waiting, size_t size, size_t each) const {
  if (waiting == 0) return true;
  if (each > 0 && waiting + size > each) return false;
  // A connection within its crowded share is never the one to go, whatever the others keep.
  return m_limits.InAll == 0 || waiting + size <= m_limits.Crowded || m_inAll + size <= m_limits.InAll;
}

bool SendBudget::Take(size_t waiting, size_t size, size_t each) {
  if (!Allows(waiting, size, each)) return false;
  m_inAll += size;
  return true;
}

bool SendBudget::Crowded(Holding& asking, size_t size, common::FunctionRef<bool()> readerBehind) {
  const std::lock_guard guard(m_lock);
  if (asking.m_going) return false;
  // What those told to give way still keep is on its way back: no other goes for it.
  size_t leaving = 0;
  for (const Holding* holding : m_holdings) leaving += holding->m_going ? holding->m_kept.load() : 0;
  const size_t inAll = m_inAll;
  if (inAll - std::min(leaving, inAll) + size > m_limits.InAll) {
    if (Holding* going = Largest(asking, readerBehind)) {
      going->m_going = true;
      if (going == &asking) return false;
      going->m_giveWay();
    }
  }
  // Past twice the bound even the server's own backlog, not yet written, gives way, so that the total stays bounded.
  return inAll + size <= 2 * m_limits.InAll;
}

SendBudget::Holding* SendBudget::Largest(const Holding& asking, common::FunctionRef<bool()> readerBehind) const {
  std::vector<common::Holder> holders;
  std::vector<Holding*> of;
  holders.reserve(m_holdings.size());
  of.reserve(m_holdings.size());
  for (Holding* holding : m_holdings) {
    const size_t kept = holding->m_kept;
    if (kept == 0 || holding->m_going) continue;
    // Only one past its crowded share whose reader is behind may go; the others count in their group and address.
    const bool mayGo = kept > m_limits.Crowded && (holding == &asking ? readerBehind() : holding->m_readerBehind());
    holders.push_back({.Group = holding->m_group,
                       .Address = holding->m_address,
                       .Since = holding->m_since,
                       .Seasoned = holding->m_seasoned,
                       .Entered = true,
                       .MayGo = mayGo,
                       .Weight = kept});
    of.push_back(holding);
  }
  const std::optional<size_t> going = common::WhoGivesWay(holders, {});
  return going ? of[*going] : nullptr;
}

}  // namespace network
