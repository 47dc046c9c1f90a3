#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace client {

// Shows the player's attack bonus as its layout's `level`, and shoots at those whom the player attacks.
class LastStandCannon : public Component {
 public:
  void Reset();
  void SetATKAddition(float addition);
  // At those places in the world, once the barrel has drawn back.
  void Fire(const std::vector<Vec2>& targets);

 private:
  void OnFireAnimationEnd();

  std::vector<float> _atkAdditionValues;  // ascending: where each level ends
  Ref<engine::Animator> _animator;
  Ref<Node> _firePoint;
  std::vector<Vec2> m_targets;
  int32_t m_additionIndex = 0;
};

}  // namespace client
