#pragma once

#include "engine/scene/Component.h"
#include "models/fight/context/PVPFightContext.h"

namespace client {

// Covers the board before the battle, and counts its last three seconds aloud.
class FightingCountdown : public Component {
 public:
  void StartCount(int64_t milliseconds);
  void Stop();
  void ShowBlackMask(bool show) { GetNode().Set("masked", show); }

  // Raised once per count, as its last second begins.
  Event<> OnTickEnd;

 private:
  void OnUpdate() override;

  std::optional<DateTime> m_end;
  int32_t m_shownSeconds = 0;
};

// How much longer a board's players may not act.
class JinShouCountDown : public Component {
 public:
  // In place of a running one; less than 1 hides it.
  void Show(double durationMs);
  void Stop() { Show(0); }

 private:
  void OnUpdate() override;

  Ref<Label> countdown;
  DateTime m_end;
};

// A bar that empties as one of a context's deadlines comes near. Once empty it rests, until the deadline moves.
class DeadlineBar : public Component {
 public:
  void Stop();

 protected:
  using Timestamp = Observed<int64_t> PVPFightContext::*;
  void Follow(Shared<PVPFightContext> context, Timestamp deadline, int64_t fullMilliseconds);

 private:
  void OnLateUpdate() override;

  Ref<Slider> _slider;
  Shared<PVPFightContext> m_context;
  Subscriptions m_whileFollowing;
  Timestamp m_deadline = nullptr;
  int64_t m_fullMilliseconds = 1;
};

class ComboCountDown : public DeadlineBar {
 public:
  void Run(Shared<PVPFightContext> context, int32_t comboSeconds) {
    Follow(std::move(context), &PVPFightContext::ComboDeadlineTimestamp, int64_t{1000} * comboSeconds);
  }
};

class TraditionalPVPAFKTimeCountdown : public DeadlineBar {
 public:
  void Run(Shared<PVPFightContext> context, int32_t afkTimeOutMs) {
    Follow(std::move(context), &PVPFightContext::OperateDeadlineTimestamp, afkTimeOutMs);
  }
};

// The time that is left of a battle, as "m:ss" in the layout's `text`. The last seconds are `urgent`, and tick. It
// rests once stopped or at 0:00, until it runs again.
class EndCountdown : public Component {
 public:
  void Run(std::function<int64_t()> remainingMilliseconds);
  // The time shown stays.
  void Stop() {
    m_remaining = nullptr;
    SetEnabled(false);
  }
  void ShowSeconds(int64_t seconds);

 private:
  void OnUpdate() override;

  int32_t finalCountdownWarnSecond = 10;
  std::function<int64_t()> m_remaining;
  int64_t m_shownSeconds = -1;
};

}  // namespace client
