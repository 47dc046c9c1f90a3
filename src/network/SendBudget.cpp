#include "network/SendBudget.h"

namespace network {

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

bool SendBudget::Take(size_t waiting, size_t size, size_t each, common::FunctionRef<bool()> readerBehind) {
  if (Take(waiting, size, each)) return true;
  // What waits for a reader whom the system still takes from is the server's own, not yet written: it is not held to
  // the crowded share, up to twice the bound in all, past which even the server's own backlog gives way.
  if (waiting == 0 || (each > 0 && waiting + size > each) || m_inAll + size > 2 * m_limits.InAll || readerBehind())
    return false;
  m_inAll += size;
  return true;
}

}  // namespace network
