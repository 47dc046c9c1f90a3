#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace engine {

class Label;
class Slider;

// Each goes from the value that it finds when it starts, and belongs to its node: `KillAllOf(&node)` stops them all.
namespace Tweens {

Tween Move(NodeRef node, Vec2 world, float seconds);
Tween MoveLocal(NodeRef node, Vec2 position, float seconds);
Tween MoveAnchored(NodeRef node, Vec2 position, float seconds);
Tween MoveBy(NodeRef node, Vec2 offset, float seconds);
// Along a curve that bulges upwards by `bend` times the distance: the flight of a coin to its counter.
Tween Fly(NodeRef node, Vec2 world, float seconds, float bend = 0.25f);
Tween Resize(NodeRef node, Vec2 size, float seconds);
Tween Scale(NodeRef node, Vec2 scale, float seconds);
inline Tween Scale(NodeRef node, float scale, float seconds) { return Scale(node, Vec2{scale, scale}, seconds); }
// The shorter way round.
Tween Rotate(NodeRef node, float degrees, float seconds);
Tween Fade(NodeRef node, float alpha, float seconds);
// Of any widget with a `color`: a label, a sprite.
Tween Tint(NodeRef node, Color color, float seconds);
Tween Fill(Ref<Slider> slider, float value, float seconds);
Tween CountUp(Ref<Label> label, int64_t from, int64_t to, float seconds);

// These die away, and leave the node as they found it even when they are killed. `vibrato` counts swings a second;
// `randomness` is how many degrees each swing may stray from the opposite of the one before.
Tween ShakePosition(NodeRef node, float seconds, Vec2 strength, int vibrato = 10, float randomness = 90);
Tween ShakeScale(NodeRef node, float seconds, float strength = 1, int vibrato = 10, float randomness = 90);
// Swells by `punch` and springs back; `elasticity` (0 to 1) is how far it swings the other way.
Tween PunchScale(NodeRef node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);

}  // namespace Tweens
}  // namespace engine
