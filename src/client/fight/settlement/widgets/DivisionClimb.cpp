/*
 * Moves a division display from one experience value to another, either at once or frame by frame
 * in a routine. Each path draws through ShowStars, which also records the value in m_exp; the next
 * Play starts from there. A change of division is judged once, between the first and last value,
 * after the stars have stopped.
 */
#include "client/fight/settlement/widgets/DivisionClimb.h"

#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/ui/Views.h"
#include "client/widgets/standing/DivisionWidgets.h"
#include "common/core/Numbers.h"
#include "engine/tween/NodeTweens.h"
#include "models/progression/DivisionManager.h"

namespace client {

COMPONENT(DivisionClimb, divisionIcon, divisionDisplay, _stars, starExpSlider, announces, delay, starGrowingSpeed);

namespace {

Shared<DivisionItem> RungOf(int32_t exp) { return DivisionManager::Instance().GetItem(exp); }

}  // namespace

void DivisionClimb::Show(int32_t exp) {
  StopRoutines();
  FreeEffects();
  ShowStars(exp);
  if (announces) ShowDivisionResult(exp, exp);
}

void DivisionClimb::Play(int32_t change, Action completed) { StartRoutine(Run(change, std::move(completed))); }

Routine DivisionClimb::Run(int32_t change, Action completed) {
  const int32_t before = m_exp;
  // Added up as a double, so that a large change cannot overflow the integer before it is clamped.
  const int32_t after = DivisionManager::Instance().ClampExp(TruncateToInt(static_cast<double>(before) + change));
  co_await Seconds(delay);
  if (change != 0) UISound::PlayOneShot(change > 0 ? "Art/Sound/Coin" : "Art/Sound/Whoosh");

  // The distance is summed as a fraction and truncated afresh from `before`; whole steps per frame
  // would stay at 0 at 25 a second. From 100 to 130, half a second gives 12.5 and shows 112, and
  // the cap lands exactly on 130 after 1.2 seconds. If the clamp leaves nothing to move, the loop
  // is skipped but the callback still runs.
  for (double moved = 0; m_exp != after; co_await NextFrame()) {
    moved = std::min<double>(moved + Frame::Delta() * starGrowingSpeed, std::abs(after - before));
    const int32_t exp = before + TruncateToInt(change > 0 ? moved : -moved);
    // m_exp still holds the value of the frame before, so this has to come ahead of ShowStars. A
    // falling value gets no star cue.
    if (RungOf(exp)->ThresholdExp > RungOf(m_exp)->ThresholdExp) {
      UISound::PlayOneShot("Art/Sound/Star");
      Tweens::PunchScale(_stars->GetNode(), {0.25F, 0.25F}, 0.35F);
    }
    ShowStars(exp);
  }
  if (announces) ShowDivisionResult(before, after);
  completed();
}

// Does not look at `announces`, so the icon and the name label must be bound here.
void DivisionClimb::Announce(int32_t before, int32_t after) {
  ShowStars(after);
  ShowDivisionResult(before, after);
}

void DivisionClimb::ShowStars(int32_t exp) {
  m_exp = exp;
  _stars->Refresh(exp);
  // Progress counts from the rung's own threshold: 120 on a rung that starts at 100 with an UpExp
  // of 50 gives 20 against 50.
  starExpSlider->SetProgress(exp - RungOf(exp)->ThresholdExp, RungOf(exp)->UpExp);
}

void DivisionClimb::ShowDivisionResult(int32_t before, int32_t after) {
  // Compares divisions, not rungs: a star won within the same division gives 0 and no celebration.
  // Equal values, as Show passes, just refresh the badge and name.
  const int32_t rise = RungOf(after)->Division - RungOf(before)->Division;
  divisionIcon->Refresh(after);
  divisionDisplay->SetText(RungOf(after)->Name);
  GetNode().Set("rise", rise);
  if (rise == 0) return;
  // The rung that is left names the celebration, or the commiseration.
  const std::string& effect = rise > 0 ? RungOf(before)->UpEffect : RungOf(before)->DownEffect;
  if (const Ref<Node> shown = effect.empty() ? nullptr : SceneObjectPool::Allocate(effect, divisionIcon->GetNode())) {
    shown->SetPosition(divisionIcon->GetNode().Position());
    m_effects.push_back(shown);
  }
  UISound::PlayOneShot(rise > 0 ? "Art/Sound/LevelUp" : "Art/Sound/Warning");
}

void DivisionClimb::FreeEffects() {
  for (const Ref<Node>& effect : std::exchange(m_effects, {}))
    if (effect) SceneObjectPool::Free(effect);
}

}  // namespace client
