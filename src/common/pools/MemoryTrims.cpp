/*
 * Counts what has ended and, at Crowd, posts one delayed task that trims the heap; `m_due` keeps a
 * second from being posted meanwhile.
 */
#include "common/pools/MemoryTrims.h"

#include <malloc.h>

#include <utility>

#include "common/async/MessageLooper.h"

namespace common {

void MemoryTrims::Ended() {
  const std::lock_guard guard(m_lock);
  if (++m_ended >= Crowd && !m_due) Due(Settle);
}

// Called under the lock.
void MemoryTrims::Due(int64_t wait) {
  m_due = true;
  MessageLooper::Instance().DelayPost(wait, this, [this] {
    int32_t ended = 0;
    {
      const std::lock_guard guard(m_lock);
      m_due = false;
      ended = std::exchange(m_ended, 0);
    }
    if (ended == 0) return;
    // Runs outside the lock, so that Ended does not wait for the trim.
    malloc_trim(0);
    const std::lock_guard guard(m_lock);
    if (ended >= Crowd && !m_due) Due(Every);
  });
}

}  // namespace common
