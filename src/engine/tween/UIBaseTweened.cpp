/*
 * Plays one property of a node towards its open or closed value. Play asks the subclass's DoStart
 * for a tween, adds the ease and callbacks, and keeps the handle in m_tweener to tell whether a
 * play is still under way. Each DoStart picks the "in" or "out" values by direction, and sets the
 * start value at once only if asked to.
 */
#include "engine/tween/UIBaseTweened.h"

#include "engine/scene/Binding.h"
#include "engine/tween/NodeTweens.h"

namespace engine {

COMPONENT(UIBaseTweened, SetObjectActive);
COMPONENT(UICanvasGroupFadeTweened, _inStartAlpha, _inEndAlpha, _outStartAlpha, _outEndAlpha);
COMPONENT(UIGraphicFadeTweened, _inStartAlpha, _inEndAlpha, _outStartAlpha, _outEndAlpha);
COMPONENT(UIPositionTweened, _inStartPos, _inEndPos, _outStartPos, _outEndPos);
COMPONENT(UIRotateTweened, _inStartAngles, _inEndAngles, _outStartAngles, _outEndAngles);
COMPONENT(UIScaleTweened, _inStartScale, _inEndScale, _outStartScale, _outEndScale);

void UIBaseTweened::JumpToOpen() {
  m_tweener.Kill();
  // Complete seeks a tween of no length to its end within this call. It carries no handlers, so no
  // callback runs.
  DoStart(false, true, 0).Complete();
}

void UIBaseTweened::Play(bool forward, Ease ease, float seconds, TweenedAction onStart, TweenedAction onComplete) {
  // Must be read before Kill, after which IsPlaying is false and an interrupted play would jump to
  // its start value.
  const bool initData = !m_tweener.IsPlaying();
  m_tweener.Kill();
  m_tweener = DoStart(initData, forward, seconds).SetEase(ease);
  m_tweener.OnStart(this, [this, onStart] {
    if (SetObjectActive) SetActive(true);
    if (onStart) onStart();
  });
  // The finished tween already counts as complete here, so IsPlaying is true only if onComplete
  // began another play, which replaced m_tweener. Hiding the node then would hide the new play.
  m_tweener.OnComplete(this, [this, forward, onComplete] {
    if (onComplete) onComplete();
    // The callback may have opened the view again.
    if (SetObjectActive && !forward && !m_tweener.IsPlaying()) SetActive(false);
  });
}

// With the default values, closing while an opening stands at alpha 0.6 fades from 0.6 to 0,
// without a jump to 1 first.
Tween UICanvasGroupFadeTweened::DoStart(bool initData, bool forward, float seconds) {
  if (initData) GetNode().SetAlpha(forward ? _inStartAlpha : _outStartAlpha);
  return Tweens::Fade(this, forward ? _inEndAlpha : _outEndAlpha, seconds);
}

Tween UIGraphicFadeTweened::DoStart(bool initData, bool forward, float seconds) {
  // The present colour is the base of both ends, so only its alpha changes.
  const Color color = GetNode().Get("color").AsColor();
  if (initData) GetNode().Set("color", color.WithAlpha(forward ? _inStartAlpha : _outStartAlpha));
  return Tweens::Tint(this, color.WithAlpha(forward ? _inEndAlpha : _outEndAlpha), seconds);
}

Tween UIPositionTweened::DoStart(bool initData, bool forward, float seconds) {
  if (initData) GetNode().SetAnchoredPosition(forward ? _inStartPos : _outStartPos);
  return Tweens::MoveAnchored(this, forward ? _inEndPos : _outEndPos, seconds);
}

Tween UIRotateTweened::DoStart(bool initData, bool forward, float seconds) {
  if (initData) GetNode().SetRotation(forward ? _inStartAngles : _outStartAngles);
  return Tweens::Rotate(this, forward ? _inEndAngles : _outEndAngles, seconds);
}

// By default a view grows from 0.75 to full size as it opens, and shrinks back to 0.75 as it
// closes.
Tween UIScaleTweened::DoStart(bool initData, bool forward, float seconds) {
  if (initData) GetNode().SetScale(forward ? _inStartScale : _outStartScale);
  return Tweens::Scale(this, forward ? _inEndScale : _outEndScale, seconds);
}

}  // namespace engine
