/*
 * Answers each time query from one of two dials, which add an offset to a system clock or to the
 * reading at which it was halted. Reads and changes go through `WithDials` under one mutex, so no
 * reader sees one dial moved and the other not.
 */
#include "common/core/time/Clock.h"

#include <chrono>
#include <mutex>

#include "common/core/Singleton.h"

namespace common {
namespace {

// One of the system's clocks, shifted or halted.
template <class Source>
class Dial {
 public:
  int64_t Read() const { return m_offset + m_frozenAt.value_or(SourceTicks()); }
  bool IsFrozen() const { return m_frozenAt.has_value(); }
  void Advance(int64_t ticks) { m_offset += ticks; }

  // Keeps the shown time unbroken across the switch. Frozen at source 100 and advanced by 50, the
  // dial shows 150; released when the source is at 130, it gets the offset 20 and still shows 150.
  void Freeze(bool frozen) {
    const int64_t shown = Read(), source = SourceTicks();
    m_frozenAt = frozen ? std::optional(source) : std::nullopt;
    m_offset = shown - source;
  }

 private:
  // Nanoseconds divided by 100 give the ticks of `TimeSpan`.
  static int64_t SourceTicks() { return std::chrono::nanoseconds(Source::now().time_since_epoch()).count() / 100; }

  int64_t m_offset = 0;
  std::optional<int64_t> m_frozenAt;
};

struct Dials : Singleton<Dials> {
  std::mutex Lock;
  Dial<std::chrono::steady_clock> Steady;
  Dial<std::chrono::system_clock> Wall;
  Event<> OnAdvance;
};

template <class Step>
auto WithDials(Step step) {
  Dials& dials = Dials::Instance();
  const std::lock_guard guard(dials.Lock);
  return step(dials);
}

}  // namespace

TimeSpan Clock::Monotonic() {
  return WithDials([](Dials& dials) { return TimeSpan{dials.Steady.Read()}; });
}

TimeSpan Clock::SinceUnixEpoch() {
  return WithDials([](Dials& dials) { return TimeSpan{dials.Wall.Read()}; });
}

bool Clock::IsFrozen() {
  return WithDials([](Dials& dials) { return dials.Steady.IsFrozen(); });
}

void Clock::Freeze(bool frozen) {
  WithDials([&](Dials& dials) {
    dials.Steady.Freeze(frozen);
    dials.Wall.Freeze(frozen);
  });
  // Raised once the mutex is free again, since a handler that reads the clock would otherwise
  // block on it.
  OnAdvance()();
}

void Clock::Release() {
  WithDials([](Dials& dials) {
    dials.Steady.Freeze(false);
    // A new dial has neither offset nor freeze, so this one may jump back, while the steady dial
    // above keeps its reading.
    dials.Wall = {};
  });
  OnAdvance()();
}

void Clock::Advance(TimeSpan span) {
  WithDials([&](Dials& dials) {
    dials.Steady.Advance(span.Ticks);
    dials.Wall.Advance(span.Ticks);
  });
  OnAdvance()();
}

Event<>& Clock::OnAdvance() { return Dials::Instance().OnAdvance; }

}  // namespace common
