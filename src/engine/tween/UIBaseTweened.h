#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

using TweenedAction = Action;

// One property of a node that changes as a view opens (forward, the "in" values) and closes (the "out" values).
class UIBaseTweened : public Component {
 public:
  // Activates the node as a tween starts, and deactivates it when a backward one completes.
  bool SetObjectActive = true;

  // An action that is still playing goes on from its present value.
  void Play(bool forward, Ease ease, float seconds, TweenedAction onStart, TweenedAction onComplete);
  void JumpToOpen();

 protected:
  // `initData` asks for the start value to be set first.
  virtual Tween DoStart(bool initData, bool forward, float seconds) = 0;

 private:
  Tween m_tweener;
};

// Fades the node with everything below it.
class UICanvasGroupFadeTweened : public UIBaseTweened {
  Tween DoStart(bool initData, bool forward, float seconds) override;

  float _inStartAlpha = 0, _inEndAlpha = 1, _outStartAlpha = 1, _outEndAlpha = 0;
};

// Fades the colour of one label or picture, and nothing below it.
class UIGraphicFadeTweened : public UIBaseTweened {
  Tween DoStart(bool initData, bool forward, float seconds) override;

  float _inStartAlpha = 0, _inEndAlpha = 1, _outStartAlpha = 1, _outEndAlpha = 0;
};

class UIPositionTweened : public UIBaseTweened {
  Tween DoStart(bool initData, bool forward, float seconds) override;

  Vec2 _inStartPos, _inEndPos, _outStartPos, _outEndPos;
};

class UIRotateTweened : public UIBaseTweened {
  Tween DoStart(bool initData, bool forward, float seconds) override;

  float _inStartAngles = 0, _inEndAngles = 0, _outStartAngles = 0, _outEndAngles = 0;
};

class UIScaleTweened : public UIBaseTweened {
  Tween DoStart(bool initData, bool forward, float seconds) override;

  Vec2 _inStartScale{0.75f, 0.75f}, _inEndScale{1, 1}, _outStartScale{1, 1}, _outEndScale{0.75f, 0.75f};
};

}  // namespace engine
