#pragma once

#include <atomic>
#include <string>

#include "common/core/Event.h"
#include "common/pools/ObjectPool.h"

namespace common {

enum class TimerType : int32_t { System = 0, Frame = 1, Logic = 2 };

// A repeating timer, rented from the `TimerFactory` and given back with `Destroy`; a `Timer` does both for its owner.
// Times are milliseconds on the clock of the timer's kind.
class ITimer : public Object, public Poolable {
 public:
  Event<ITimer&> OnTick;
  // Activating the timer also ticks it once.
  bool Immediately = false;

  const std::string& Name() const { return m_name; }
  bool Active() const { return m_active; }
  virtual void SetActive(bool active) = 0;
  int64_t Interval() const { return m_interval; }
  virtual void SetInterval(int64_t interval) { m_interval = interval; }

  // The current period. The time spent and left are 0 while the timer is inactive.
  int64_t BeginTime() const { return m_beginTime; }
  int64_t EndTime() const { return m_endTime; }
  int64_t ElapsedTime() const;
  int64_t RemainingTime() const;

  void Start() { SetActive(true); }
  void Stop() { SetActive(false); }
  // A new full period from now.
  void Restart();
  void Restart(int64_t interval);
  void Destroy();

  void DoDestroy() override;
  void Dump() const override;

 protected:
  virtual int64_t Now() const = 0;
  // Begins a period now.
  void Stamp();

  std::string m_name;
  std::atomic<bool> m_active = false;
  std::atomic<int64_t> m_interval = 0;

 private:
  std::atomic<int64_t> m_beginTime = 0;
  std::atomic<int64_t> m_endTime = 0;
};

}  // namespace common
