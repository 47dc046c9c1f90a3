/*
 * Turns an attack bonus into a level and plays shots in two steps: Fire stores the targets and
 * starts the animation, and OnFireAnimationEnd sends a bullet to each stored place.
 */
#include "client/fight/fight/laststand/LastStandCannon.h"

#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/ui/Views.h"
#include "engine/tween/Animator.h"
#include "engine/tween/NodeTweens.h"

namespace client {

COMPONENT(LastStandCannon, _atkAdditionValues, _animator, _firePoint, OnFireAnimationEnd);

void LastStandCannon::Reset() {
  m_targets.clear();
  _animator->Stop();
}

void LastStandCannon::SetATKAddition(float addition) {
  // With level ends 10, 20 and 30, a bonus of 10 already gives level 1, and 35 gives 3, which is
  // cut to 2. An empty list gives 0.
  const auto passed = std::ranges::upper_bound(_atkAdditionValues, addition) - _atkAdditionValues.begin();
  m_additionIndex = static_cast<int32_t>(std::max<ptrdiff_t>(0, std::min(passed, std::ssize(_atkAdditionValues) - 1)));
  GetNode().Set("level", m_additionIndex);
}

void LastStandCannon::Fire(const std::vector<Vec2>& targets) {
  // Appended, so that a shot still waiting for its animation keeps its targets.
  m_targets.insert(m_targets.end(), targets.begin(), targets.end());
  _animator->Play("CannonFire");
  UISound::PlayOneShot("Art/Sound/Whoosh");
}

void LastStandCannon::OnFireAnimationEnd() {
  // Empties the list as it is read, so the next shot starts afresh.
  for (const Vec2 target : std::exchange(m_targets, {})) {
    const Ref<Node> bullet = SceneObjectPool::Allocate("Views/Fight/PFBLastStandBullet", this);
    bullet->Set("level", m_additionIndex);
    bullet->SetPosition(_firePoint->Position());
    Tweens::Fly(bullet, target, 0.45f).OnComplete(this, [this, target] {
      SceneObjectPool::Allocate("Art/Effect/Skills/Impact", this)->SetPosition(target);
      UISound::PlayOneShot("Art/Sound/Hit");
    });
  }
}

}  // namespace client
