/*
 * Animates a change of division experience: `Show` sets the starting value, and `Play` moves stars
 * and slider towards the new one frame by frame, then shows the division reached and calls back.
 */
#include "client/fight/results/widgets/DivisionClimb.h"

#include "client/ui/Views.h"
#include "client/widgets/standing/DivisionWidgets.h"
#include "common/core/Numbers.h"
#include "engine/tween/NodeTweens.h"
#include "models/progression/DivisionManager.h"

namespace client {

COMPONENT(DivisionClimb, divisionIcon, divisionDisplay, _stars, starExpSlider, delay, starGrowingSpeed);

namespace {

Shared<DivisionItem> RungOf(int32_t exp) { return DivisionManager::Instance().GetItem(exp); }

}  // namespace

void DivisionClimb::Show(int32_t exp) {
  StopRoutines();
  ShowStars(exp);
  ShowDivisionResult(exp, exp);
}

void DivisionClimb::Play(int32_t change, Action completed) { StartRoutine(Run(change, std::move(completed))); }

Routine DivisionClimb::Run(int32_t change, Action completed) {
  const int32_t before = m_exp;
  // Summed as a double, so a large change cannot overflow before the clamp.
  const int32_t after = DivisionManager::Instance().ClampExp(TruncateToInt(static_cast<double>(before) + change));
  co_await Seconds(delay);
  if (change != 0) UISound::PlayOneShot(change > 0 ? "Art/Sound/Coin" : "Art/Sound/Whoosh");

  for (double moved = 0; m_exp != after; co_await NextFrame()) {
    // The cap makes the climb land exactly on `after`, which ends the loop. From 100 to 130 at
    // speed 60, frames of 0.25 give 115, then 130.
    moved = std::min<double>(moved + Frame::Delta() * starGrowingSpeed, std::abs(after - before));
    const int32_t exp = before + TruncateToInt(change > 0 ? moved : -moved);
    // Only a rung gained is celebrated; a fall passes silently.
    if (RungOf(exp)->ThresholdExp > RungOf(m_exp)->ThresholdExp) {
      UISound::PlayOneShot("Art/Sound/Star");
      Tweens::PunchScale(_stars->GetNode(), {0.25F, 0.25F}, 0.35F);
    }
    ShowStars(exp);
  }
  ShowDivisionResult(before, after);
  completed();
}

void DivisionClimb::ShowStars(int32_t exp) {
  m_exp = exp;
  _stars->Refresh(exp);
  starExpSlider->SetProgress(exp - RungOf(exp)->ThresholdExp, RungOf(exp)->UpExp);
}

void DivisionClimb::ShowDivisionResult(int32_t before, int32_t after) {
  // Compares divisions, not rungs: a star gained within one division gives 0 and no sound, as does
  // `Show`, which passes the same value twice.
  const int32_t rise = RungOf(after)->Division - RungOf(before)->Division;
  divisionIcon->Refresh(after);
  divisionDisplay->SetText(RungOf(after)->Name);
  GetNode().Set("rise", rise);
  if (rise != 0) UISound::PlayOneShot(rise > 0 ? "Art/Sound/LevelUp" : "Art/Sound/Warning");
}

}  // namespace client
