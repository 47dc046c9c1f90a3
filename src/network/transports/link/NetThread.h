#pragma once

#include <chrono>
#include <memory>

#include "common/core/Event.h"
#include "common/core/FunctionRef.h"

namespace network {

// The one thread on which the transports' sockets are served and their events raised. It lasts as long as the process,
// so no teardown ever has to join it. A failure of posted work is logged.
namespace NetThread {

bool IsCurrent();
void Post(Action work);
// Returns once the work is done, and passes its failure on. The thread itself just does the work.
void Invoke(FunctionRef<void()> work);

}  // namespace NetThread

// A wait on the `NetThread`. It counts real time, as the peer does: `Clock` may be frozen or leap.
class NetTimer {
 public:
  NetTimer();
  ~NetTimer();

  // Replaces the running wait. One that is due already may still call back, also after `Cancel`.
  void After(std::chrono::milliseconds delay, Action onDue);
  void Cancel();

 private:
  struct Wait;
  std::unique_ptr<Wait> m_wait;
};

}  // namespace network
