#include "server/core/Rounds.h"

namespace server {

int64_t Rounds::Steps() const {
  const auto wanted = static_cast<int64_t>((Sessions::Instance().SignedIn() + Share - 1) / Share);
  return std::clamp<int64_t>(wanted, 1, std::max<int64_t>(m_period / ShortestStep, 1));
}

void Rounds::Next() {
  const int64_t steps = Steps();
  const Sessions& sessions = Sessions::Instance();
  // One more than an even share, so that a round ends within its steps even when the last is a full one.
  const size_t share = sessions.SignedIn() / static_cast<size_t>(steps) + 1;
  const auto visited = sessions.InGameAfter(m_after, share);
  m_after = visited.size() < share ? 0 : visited.back()->UserId;
  m_timer.After(m_period / steps, m_owner, [this] { Next(); });  // first, so that a visit that fails stops nothing
  for (const auto& session : visited) {
    // An earlier visit may have ended this one's session.
    if (session && session->Player) m_visit(*session->Player);
  }
}

}  // namespace server
