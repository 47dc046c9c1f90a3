/*
 * Builds tweens for a node's properties and for the values of its widgets. Most go through
 * Animate, which reads the starting value when the tween begins and then writes steps with a
 * getter and setter pair. Shakes and punches work out their turning points beforehand, and Along
 * turns progress into a place between two of them, which is added to the node's own value.
 */
#include "engine/tween/NodeTweens.h"

#include <numbers>

#include "common/random/SafeRandom.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"

namespace engine::Tweens {
namespace {

// A tween ends with its node, so its steps may hold the node by reference.
template <class Value, class Target>
Tween Animate(Node& node, Value (Node::*get)() const, void (Node::*set)(Value), float seconds, Target targetFrom) {
  return Custom(&node, seconds, [=, &node] {
    const Value from = (node.*get)(), to = targetFrom(from);
    // The end writes the target itself and not a Lerp that may be rounded beside it.
    return [=, &node](float progress) { (node.*set)(progress == 1 ? to : Lerp(from, to, progress)); };
  });
}

auto To(auto target) {
  return [target](auto) { return target; };
}
auto By(auto change) {
  return [change](auto from) { return from + change; };
}

// Half a second at 10 a second gives 5 swings. At least 2 are needed for one turning point between
// the two rests, and the upper limit bounds the list.
int SwingCount(float seconds, int vibrato) { return std::clamp(int(seconds * vibrato), 2, 1000); }

// The turning points of a shake, from rest to rest.
std::vector<Vec2> ShakePoints(int swings, Vec2 strength, float randomness) {
  const auto chance = [] { return float(SafeRandom::Instance().NextDouble()); };
  std::vector<Vec2> points{{}};
  float degrees = 360 * chance();
  for (int i = 0; i < swings - 1; ++i) {
    // Turns back by 180 degrees, give or take the randomness: 90 allows turns of 90 to 270, and 0
    // swings along one line.
    degrees += 180 + randomness * (2 * chance() - 1);
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    // Each swing is weaker than the last: 5 swings reach 1, 0.8, 0.6 and 0.4 of the strength and
    // then rest, which makes 6 points.
    points.push_back(Vec2{std::cos(angle), std::sin(angle)} * strength * (1 - float(i) / swings));
  }
  points.emplace_back();
  return points;
}

Vec2 Along(const std::vector<Vec2>& points, float progress) {
  const float place = std::clamp(progress, 0.0f, 1.0f) * (points.size() - 1);
  // With 6 points, progress 0.5 is place 2.5, halfway from point 2 to point 3. At progress 1 the
  // limit gives index 4 with a fraction of 1, so that index + 1 stays in the list. Needs two
  // points or more.
  const size_t index = std::min(size_t(place), points.size() - 2);
  return Lerp(points[index], points[index + 1], Evaluate(Ease::InOutSine, place - index));
}

Tween SwingScale(Node& node, float seconds, std::vector<Vec2> points) {
  // Shared by the three handlers, and filled at the start, before the first step reads it. While
  // it is empty, a kill has nothing to restore. The tween is linear because Along already eases
  // each swing.
  const auto rest = std::make_shared<std::optional<Vec2>>();
  return Value(&node, 0, 1, seconds, [=, &node](float progress) { node.SetScale(**rest + Along(points, progress)); })
      .SetEase(Ease::Linear)
      .OnStart(&node, [rest, &node] { *rest = node.Scale(); })
      .OnKill(&node, [rest, &node] {
        if (*rest) node.SetScale(**rest);
      });
}

}  // namespace

Tween Move(NodeRef node, Vec2 world, float seconds) {
  return Animate(*node, &Node::Position, &Node::SetPosition, seconds, To(world));
}

Tween MoveLocal(NodeRef node, Vec2 position, float seconds) {
  return Animate(*node, &Node::LocalPosition, &Node::SetLocalPosition, seconds, To(position));
}

Tween MoveAnchored(NodeRef node, Vec2 position, float seconds) {
  return Animate(*node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, seconds, To(position));
}

Tween MoveBy(NodeRef node, Vec2 offset, float seconds) {
  return Animate(*node, &Node::Position, &Node::SetPosition, seconds, By(offset));
}

Tween Fly(NodeRef node, Vec2 world, float seconds, float bend) {
  const auto begin = [=] {
    const Vec2 from = node->Position(), way = world - from;
    // The way turned by a right angle, to whichever side has a y that is not negative: (10, 0) and
    // (-10, 0) both give (0, 10).
    const Vec2 upwards = way.x < 0 ? Vec2{way.y, -way.x} : Vec2{-way.y, way.x};
    // 4t(1 - t) is 0 at both ends and 1 in the middle, so a bend of 0.25 over a distance of 10
    // bulges by 2.5.
    return [=](float t) { node->SetPosition(from + way * t + upwards * (4 * bend * t * (1 - t))); };
  };
  return Custom(&*node, seconds, begin).SetEase(Ease::InOutQuad);
}

Tween Resize(NodeRef node, Vec2 size, float seconds) {
  return Animate(*node, &Node::Size, &Node::SetSize, seconds, To(size));
}

Tween Scale(NodeRef node, Vec2 scale, float seconds) {
  return Animate<Vec2>(*node, &Node::Scale, &Node::SetScale, seconds, To(scale));
}

Tween Rotate(NodeRef node, float degrees, float seconds) {
  // From 350 to 10 degrees the remainder is 20, so the node turns on to 370 instead of back by
  // 340. The final rotation may thus lie outside 0 to 360.
  const auto nearest = [degrees](float from) { return from + std::remainder(degrees - from, 360.0f); };
  return Animate(*node, &Node::Rotation, &Node::SetRotation, seconds, nearest);
}

Tween Fade(NodeRef node, float alpha, float seconds) {
  return Animate(*node, &Node::Alpha, &Node::SetAlpha, seconds, To(alpha));
}

Tween Tint(NodeRef node, Color color, float seconds) {
  return Custom(&*node, seconds, [=] {
    return [=, from = node->Get("color").AsColor()](float t) {
      // Clamped because eases such as OutBack go past 1, which would push the colour beyond its
      // target.
      node->Set("color", Lerp(from, color, std::clamp(t, 0.0f, 1.0f)));
    };
  });
}

Tween Fill(Ref<Slider> slider, float value, float seconds) {
  return Custom(&slider->GetNode(), seconds,
                [=] { return [=, from = slider->Value()](float t) { slider->SetValue(std::lerp(from, value, t)); }; });
}

Tween CountUp(Ref<Label> label, int64_t from, int64_t to, float seconds) {
  return Value(&label->GetNode(), 0, 1, seconds,
               [=](float t) { label->SetNumber(std::llround(std::lerp(double(from), double(to), t))); });
}

Tween ShakePosition(NodeRef node, float seconds, Vec2 strength, int vibrato, float randomness) {
  // Only the change is added to the offset, so that shakes that overlap each other or a move do not drift.
  const auto shift = [node, applied = std::make_shared<Vec2>()](Vec2 now) {
    // `applied` is shared by the copies of this lambda, so the call from OnKill takes out just
    // what is still in the offset. With 3 applied, an offset of 10 and 5 due now, the offset
    // becomes 12.
    if (now != *applied) node->SetOffset(node->Offset() - std::exchange(*applied, now) + now);
  };
  const auto points = ShakePoints(SwingCount(seconds, vibrato), strength, randomness);
  return Value(&*node, 0, 1, seconds, [=](float progress) { shift(Along(points, progress)); })
      .SetEase(Ease::Linear)
      .OnKill(&*node, [shift] { shift({}); });
}

Tween ShakeScale(NodeRef node, float seconds, float strength, int vibrato, float randomness) {
  return SwingScale(*node, seconds, ShakePoints(SwingCount(seconds, vibrato), {strength, strength}, randomness));
}

Tween PunchScale(NodeRef node, Vec2 punch, float seconds, int vibrato, float elasticity) {
  const int swings = SwingCount(seconds, vibrato);
  std::vector<Vec2> points(swings + 1);
  // The first and last points stay zero, for the rest. A punch of 1 in 4 swings with elasticity
  // 0.5 gives 0, 1, -0.375, 0.5, 0.
  for (int i = 0; i < swings - 1; ++i) points[i + 1] = punch * (1 - float(i) / swings) * (i % 2 ? -elasticity : 1);
  return SwingScale(*node, seconds, std::move(points));
}

}  // namespace engine::Tweens
