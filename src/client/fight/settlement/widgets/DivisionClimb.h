#pragma once

#include "engine/scene/Component.h"

namespace client {

class DivisionStar;
class DivsionIcon;

// A division's badge and stars, which fill or drain star by star, and celebrate a new division.
class DivisionClimb : public Component {
 public:
  void Show(int32_t exp);
  // From the experience shown. It ends early, and without the callback, when the node becomes inactive.
  void Play(int32_t change, Action completed);
  // Shows the division that the player has reached, and what changed on the way.
  void Announce(int32_t before, int32_t after);

 private:
  Routine Run(int32_t change, Action completed);
  void ShowStars(int32_t exp);
  void ShowDivisionResult(int32_t before, int32_t after);
  void FreeEffects();

  Ref<DivsionIcon> divisionIcon;  // both may be left out, with `announces`
  Ref<Label> divisionDisplay;
  Ref<DivisionStar> _stars;
  Ref<Slider> starExpSlider;
  bool announces = true;          // the division when the stars have run
  float delay = 0.5F;             // seconds
  int32_t starGrowingSpeed = 25;  // experience in a second
  int32_t m_exp = 0;
  std::vector<Ref<Node>> m_effects;  // beneath the badge, until it shows another climb
};

}  // namespace client
