#pragma once

#include "engine/scene/Component.h"
#include "models/data/Guide.h"

namespace client {

// What a step shows of itself, in the guide view and in a finger step alike: a picture, the speaker and the speech.
struct GuideSpeech {
  Ref<Node> Block;  // the speaker with the speech, which stands beside the anchor
  Ref<Image> Speaker;
  Ref<Node> Bubble;
  Ref<Label> Text;
  Ref<Image> BigImage;

  void Show(const GuideStep& step) const;
  // Between the anchor and the middle of the screen, at least that far from the anchor, whole on the screen, and
  // clear of what the step speaks of: its control, or else the anchor. The speech of a step of words points its tail
  // at the control.
  void Place(const GuideStep& step, const Rect& screen, const Ref<Node>& anchor, float offset,
             const Ref<Node>& control = {}) const;

 private:
  // Turns the speech's tail towards the control; none hides it.
  void PointAt(const Ref<Node>& control) const;
  static bool Crosses(const Rect& rect, Vec2 from, Vec2 to);
};

}  // namespace client
