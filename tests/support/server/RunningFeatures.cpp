#include "support/server/RunningFeatures.h"

#include <mutex>
#include <vector>

#include "common/timers/TimerFactory.h"
#include "server/core/Feature.h"

namespace support {
namespace {

using namespace common;

// Makes the timers that the features start while a suite runs them, and stops and starts again those that are still
// running when it ends and the next begins. A timer given back meanwhile is gone from the list, as its `Ref` ends.
class PausedTimers : public SystemTimerFactory {
 public:
  static PausedTimers& Instance() {
    static PausedTimers timers;
    return timers;
  }

  Shared<ITimer> Create(TimerType type, const std::string& name, bool asyncTick) override {
    Shared<ITimer> timer = SystemTimerFactory::Create(type, name, asyncTick);
    const std::lock_guard lock(m_lock);
    std::erase_if(m_made, [](const Ref<ITimer>& made) { return !made; });
    m_made.emplace_back(timer);
    return timer;
  }

  void Pause() {
    const std::lock_guard lock(m_lock);
    std::erase_if(m_made, [](const Ref<ITimer>& made) { return !made || !made->Active(); });
    for (const Ref<ITimer>& made : m_made) made->Stop();
  }

  // Without the tick that a timer's start may bring: the features started them long ago.
  void Resume() {
    const std::lock_guard lock(m_lock);
    std::erase_if(m_made, [](const Ref<ITimer>& made) { return !made; });
    for (const Ref<ITimer>& made : m_made) {
      const bool immediately = std::exchange(made->Immediately, false);
      made->Start();
      made->Immediately = immediately;
    }
  }

 private:
  std::mutex m_lock;
  std::vector<Ref<ITimer>> m_made;
};

}  // namespace

RunningFeatures::RunningFeatures() {
  TimerFactory::Install(&PausedTimers::Instance());
  PausedTimers::Instance().Resume();
  server::Features::StartAll();
}

RunningFeatures::~RunningFeatures() {
  PausedTimers::Instance().Pause();
  TimerFactory::Install(nullptr);
}

}  // namespace support
