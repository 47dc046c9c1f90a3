#include "server/core/Rounds.h"

namespace server {

void Rounds::Next() {
  const Sessions& sessions = Sessions::Instance();
  // One more than an even share, so that a round ends within its steps even when the last is a full one.
  const size_t share = sessions.SignedIn() / static_cast<size_t>(m_steps) + 1;
  const auto visited = sessions.InGameAfter(m_after, share);
  m_after = visited.size() < share ? 0 : visited.back()->UserId;
  for (const auto& session : visited) {
    // An earlier visit may have ended this one's session.
    if (session && session->Player) m_visit(*session->Player);
  }
}

}  // namespace server
