/*
 * Drives the clocks and bars of a fight. They work from an end time or a source of the time left
 * and do not add up frames, so a slow frame cannot make them drift. Starting one switches its
 * component on, its update redraws from the time left, and reaching zero switches it off again.
 */
#include "client/fight/fight/hud/Countdowns.h"

#include "client/fight/fight/FightTexts.h"
#include "client/ui/Views.h"
#include "common/core/Numbers.h"
#include "common/records/MemberName.h"
#include "common/timers/ServerTimestamp.h"
#include "engine/tween/NodeTweens.h"

namespace client {

COMPONENT(FightingCountdown);
COMPONENT(JinShouCountDown, countdown);
COMPONENT(DeadlineBar, _slider);
COMPONENT(ComboCountDown);
COMPONENT(TraditionalPVPAFKTimeCountdown);
COMPONENT(EndCountdown, finalCountdownWarnSecond);

void FightingCountdown::StartCount(int64_t milliseconds) {
  m_end = DateTime::Now().AddMilliseconds(static_cast<double>(milliseconds));
  ShowBlackMask(true);
  SetEnabled(true);
}

// It rests until it counts again.
void FightingCountdown::Stop() {
  m_end.reset();
  GetNode().Set("seconds", m_shownSeconds = 0);
  ShowBlackMask(false);
  SetEnabled(false);
}

void FightingCountdown::OnUpdate() {
  if (!m_end) return;
  const int32_t seconds = CeilToInt((*m_end - DateTime::Now()).TotalSeconds());
  if (seconds <= 0) return Stop();
  // Seconds are rounded up, so 2.4 s left counts as 3. The exchange is reached only at 3 or less,
  // and lets a number through once, however many frames it lasts.
  if (seconds > 3 || std::exchange(m_shownSeconds, seconds) == seconds) return;
  GetNode().Set("seconds", seconds);
  UISound::PlayOneShot("Art/Sound/Tick");
  if (seconds == 1) OnTickEnd();
}

void JinShouCountDown::Show(double durationMs) {
  m_end = DateTime::Now().AddMilliseconds(std::max(durationMs, 0.0));
  SetActive(durationMs > 0);
  // Draws at once, so that the text of an earlier run is not seen until the next update.
  OnUpdate();
}

void JinShouCountDown::OnUpdate() {
  const double seconds = (m_end - DateTime::Now()).TotalSeconds();
  if (seconds <= 0) return SetActive(false);
  countdown->SetText(Language::JinShouCountdown(RoundToInt(seconds)));
}

void DeadlineBar::Follow(Shared<PVPFightContext> context, Timestamp deadline, int64_t fullMilliseconds) {
  m_context = std::move(context);
  m_deadline = deadline;
  // At least 1, because OnLateUpdate divides by it.
  m_fullMilliseconds = std::max<int64_t>(fullMilliseconds, 1);
  m_whileFollowing.Clear();
  m_whileFollowing.Add(m_context->PropertyChanged, this, [this](ObservableRecord&, std::string_view name) {
    // An empty bar has disabled itself and no longer looks at the time, so a change of the
    // followed deadline has to wake it.
    if (m_deadline && name == MemberName<PVPFightContext>(m_deadline)) SetEnabled(true);
  });
  SetEnabled(true);
}

void DeadlineBar::Stop() {
  m_context.Reset();
  m_whileFollowing.Clear();
  _slider->SetValue(0);
  SetEnabled(false);
}

void DeadlineBar::OnLateUpdate() {
  if (!m_context) return SetEnabled(false);
  // The deadline is in seconds, the server clock in milliseconds. With 2 s left of a full 5000 ms,
  // the bar stands at 0.4.
  const double left = 1000.0 * static_cast<double>((*m_context.*m_deadline)()) -
                      static_cast<double>(ServerTimestamp::Instance().NowInMilliseconds());
  _slider->SetValue(static_cast<float>(left / static_cast<double>(m_fullMilliseconds)));
  if (left <= 0) SetEnabled(false);
}

void EndCountdown::Run(std::function<int64_t()> remainingMilliseconds) {
  m_remaining = std::move(remainingMilliseconds);
  SetEnabled(true);
  // Comes after enabling, since this first update may find no time left and disable the component
  // again.
  OnUpdate();
}

void EndCountdown::ShowSeconds(int64_t seconds) {
  m_shownSeconds = seconds;
  GetNode().Set("text", TimeSpan::FromSeconds(static_cast<double>(seconds)).ToString("m:ss"));
  // A time shown without a running source is not urgent, however short it is.
  GetNode().Set("urgent", m_remaining && seconds <= finalCountdownWarnSecond);
}

void EndCountdown::OnUpdate() {
  const int64_t seconds = m_remaining ? RoundToInt(static_cast<double>(m_remaining()) / 1000) : m_shownSeconds;
  // Does not return yet: 0:00 must still be drawn, and it shakes and ticks like the other last
  // seconds.
  if (m_remaining && seconds <= 0) SetEnabled(false);
  if (seconds == m_shownSeconds) return;
  ShowSeconds(seconds);
  if (seconds > finalCountdownWarnSecond) return;
  Tweens::ShakePosition(this, 0.5f, {12, 2});
  UISound::PlayOneShot("Art/Sound/Tick");
}

}  // namespace client
