/*
 * Plays the closing show as one coroutine. StartShow picks at random no more than one filled cell
 * for each second left; Play walks those cells twice, first to send a trail that turns each into a
 * bomb, then to blow them up. The routine's end and a tap both leave through Finish, which calls
 * OnFinish, while Restore drops that callback so that a stopped show reports nothing.
 */
#include "client/fight/fight/pve/PveEndingEffect.h"

#include <limits>

#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/fight/fight/board/CellCheckerboard.h"
#include "client/fight/fight/pve/StarsGraduation.h"
#include "client/ui/Views.h"
#include "common/random/SafeRandom.h"
#include "engine/tween/NodeTweens.h"

namespace client {

COMPONENT(PveEndingEffect, _gameLogoEffect, _gameLogoFirePoint, _clockEffect, _fireworksEffect, _clockSprite,
          _trailingFlySound, _transformSound, _bombSound, _trailingEffectResPath, _bombEffect, _bombSprite,
          _logoEffectDuration, _flyToClockDuration, _flyToCellDuration, _flyToCellShortInterval, _flyToCellLongInterval,
          _flyToCellCountIntervalSpeed, _cellBombDelay, _cellBombInterval, _showFireworkDelay, _showSettleViewDelay,
          OnClick);

void PveEndingEffect::Restore() {
  StopRoutines();
  _canSkip = false;
  OnFinish = {};
  _targetCells.clear();
  _clockSprite->SetActive(true);
  SetActive(false);
  _clockEffect->SetActive(false);
  _fireworksEffect->SetActive(false);
}

void PveEndingEffect::StartShow(CellCheckerboard& checkerboard, int32_t remainingTime, Action onFinish) {
  _canSkip = false;
  if (remainingTime <= 0) return onFinish();
  OnFinish = std::move(onFinish);
  std::vector<Ref<CellItem>> candidates;
  for (const auto& item : checkerboard.CellCtrller()->ShownItems()) {
    if (item->CellData() && !item->CellData()->IsEmpty()) candidates.push_back(item);
  }
  _targetCells.clear();
  // Each pick leaves the candidates, so no cell is chosen twice. With 30 seconds left and 12
  // filled cells, 12 are chosen and the clock stops at 18.
  while (std::cmp_less(_targetCells.size(), remainingTime) && !candidates.empty())
    _targetCells.push_back(SafeRandom::Instance().RangeAndRemove(candidates));
  _gameLogoEffect->SetActive(false);
  SetActive(true);
  StartRoutine(Play(remainingTime));
}

Ref<Node> PveEndingEffect::NewTrail(Vec2 from) {
  auto trail = SceneObjectPool::Allocate(_trailingEffectResPath, this);
  if (!trail) return {};
  trail->SetScale(1);
  trail->SetPosition(from);
  return trail;
}

Routine PveEndingEffect::Play(int32_t remainingTime) {
  _gameLogoEffect->SetActive(true);
  co_await Seconds(_logoEffectDuration);

  _canSkip = true;
  const auto first = NewTrail(_gameLogoFirePoint->Position());
  if (first) Tweens::Move(first, _clockEffect->Position(), _flyToClockDuration);
  _clockSprite->SetActive(false);
  _clockEffect->SetActive(true);
  UISound::PlayOneShot(_trailingFlySound);
  co_await Seconds(_flyToClockDuration);

  if (first) SceneObjectPool::Free(first);
  const Vec2 clock = _clockEffect->Position();
  // With the defaults, 20 targets start 0.2 s apart, about 4 s in all, while 21 start 0.05 s
  // apart, about 1 s in all.
  const float pause = std::cmp_greater(_targetCells.size(), _flyToCellCountIntervalSpeed) ? _flyToCellShortInterval
                                                                                          : _flyToCellLongInterval;
  int32_t seconds = remainingTime;
  for (const auto& cell : _targetCells) {
    if (!cell) continue;
    if (const auto trail = NewTrail(clock)) {
      // A flight of 0.35 s outlasts either default pause, so several trails are in the air at
      // once, and the cell is tested again on arrival.
      Tweens::Move(trail, cell->Position(), _flyToCellDuration).OnComplete(this, [this, trail, cell] {
        SceneObjectPool::Free(trail);
        UISound::PlayOneShot(_transformSound);
        if (cell) cell->SetIcon(_bombSprite);
      });
    }
    // The clock counts down at the start of a flight, not at its landing, and also when no trail
    // could be had.
    _starsGraduation->UpdateRemainTime(int64_t{1000} * --seconds);
    UISound::PlayOneShot(_trailingFlySound);
    co_await Seconds(pause);
  }

  _clockEffect->SetActive(false);
  _clockSprite->SetActive(true);
  // By default the last trail lands 0.15 or 0.3 s into this wait. A shorter wait could blow up a
  // cell before it shows its bomb.
  co_await Seconds(_cellBombDelay);

  // An interval of zero or less means one sound for all the cells instead of one for each.
  const bool allAtOnce = _cellBombInterval <= std::numeric_limits<float>::min();
  if (allAtOnce) UISound::PlayOneShot(_bombSound);
  for (const auto& cell : _targetCells) {
    if (!cell) continue;
    if (const auto blast = SceneObjectPool::Allocate(_bombEffect, this)) {
      blast->SetScale(1);
      blast->SetPosition(cell->Position());
    }
    if (const auto& data = cell->CellData()) data->State.Set(LineCellState::Destroyed);
    if (!allAtOnce) UISound::PlayOneShot(_bombSound);
    co_await Seconds(_cellBombInterval);
  }

  co_await Seconds(_showFireworkDelay);
  _fireworksEffect->SetActive(true);
  co_await Seconds(_showSettleViewDelay);
  Finish();
}

void PveEndingEffect::OnClick() {
  if (!_canSkip) return;
  StopRoutines();
  SetActive(false);
  Finish();
}

// A tap after the end, or a second end, finishes nothing.
void PveEndingEffect::Finish() {
  _canSkip = false;
  // The callback is taken out before it runs, so it cannot be called twice, and a callback that it
  // sets for a new show is not wiped afterwards.
  if (const Action finish = std::exchange(OnFinish, {})) finish();
}

}  // namespace client
