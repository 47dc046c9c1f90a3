/*
 * Turns the progress of a tween into its eased progress. Most families have a single curve that
 * starts slowly, and Out and InOut make the other forms by mirroring it, while Elastic and Bounce
 * are written as they end.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

#include "common/core/Enum.h"

namespace engine {

ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack,
           OutBack, InOutBack, OutElastic, OutBounce);

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * Pi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Back(float t) {
  constexpr float Overshoot = 1.70158f;  // a tenth of the way
  // Dips below zero before it rises: at 0.5 it is about -0.088.
  return t * t * ((Overshoot + 1) * t - Overshoot);
}

float Out(Curve in, float t) { return 1 - in(1 - t); }
// Two half-size copies that meet at 0.5: with Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : (1 + Out(in, 2 * t - 1)) / 2; }

float Elastic(float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * Pi / 0.3f); }

// A fall and three ever lower hops, each a parabola.
float Bounce(float t) {
  const float x = t * 2.75f;
  // A hop touches 1 at both its ends and dips by halfWidth squared between them, so to 0.75,
  // 0.9375 and 0.984. The last ends at x = 2.75, where t is 1.
  const auto hop = [x](float centre, float halfWidth) {
    return 1 + (x - centre) * (x - centre) - halfWidth * halfWidth;
  };
  return x < 1 ? x * x : x < 2 ? hop(1.5f, 0.5f) : x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  // Needed for an exact end: Elastic alone would give about 1.0005 here.
  if (t >= 1) return 1;
  // clang-format off
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutElastic: return Elastic(t);
    case Ease::OutBounce: return Bounce(t);
  }
  // clang-format on
  return t;
}

}  // namespace engine
