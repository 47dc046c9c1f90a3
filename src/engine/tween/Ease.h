#pragma once

#include "common/core/Namespaces.h"

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce
};

// How far along a tween is when `progress` (0 to 1) of its time has passed. Exact at both ends.
float Evaluate(Ease ease, float progress);

}  // namespace engine
