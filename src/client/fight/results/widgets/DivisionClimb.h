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

 private:
  Routine Run(int32_t change, Action completed);
  void ShowStars(int32_t exp);
  void ShowDivisionResult(int32_t before, int32_t after);

  Ref<DivsionIcon> divisionIcon;
  Ref<Label> divisionDisplay;
  Ref<DivisionStar> _stars;
  Ref<Slider> starExpSlider;
  float delay = 0.5F;             // seconds
  int32_t starGrowingSpeed = 25;  // experience in a second
  int32_t m_exp = 0;
};

}  // namespace client
