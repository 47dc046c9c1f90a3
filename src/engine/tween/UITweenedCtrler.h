#pragma once

#include "engine/tween/UIBaseTweened.h"

namespace engine {

// The controller tells every component on or below its node that implements one of these.
class ITweenedStart {
 public:
  virtual void OnStartPlay(bool forward) = 0;

 protected:
  ~ITweenedStart() = default;
};

class ITweeComplete {
 public:
  virtual void OnCompletePlay(bool forward) = 0;

 protected:
  ~ITweeComplete() = default;
};

// Opens (forward) and closes a view by playing all of its tween actions together. A new play replaces the one under
// way, whose callbacks then never run.
class UITweenedCtrler : public Component {
 public:
  // How one direction plays. In a layout: `{ Ease: "OutBack", Duration: 0.3, OnStart: "Handler", OnComplete: … }`.
  struct AimArg {
    engine::Ease Ease = engine::Ease::OutBack;
    float Duration = 0.3f;
    std::string OnStart, OnComplete;
    // Each is raised once and then cleared.
    Event<> OnStartCallback, OnCompleteCallback;
  };

  // Asks that input be blocked (true) from the moment a play is asked for until it ends, and freed again. The view
  // manager obeys it.
  static Event<bool>& OnFreeze();
  // Whether its plays ask so; a layout may say that they do not.
  bool Freezes() const { return m_bFreeze; }

  // With no actions both callbacks run at once.
  void Play(bool forward = true, TweenedAction onStart = {}, TweenedAction onComplete = {});
  void PlayForward() { Play(true); }
  void PlayFallback() { Play(false); }
  // Ends any play without its callbacks, and leaves everything as a forward one would.
  void JumpToOpen();

  AimArg& InAimArg() { return _inAimArg; }
  AimArg& OutAimArg() { return _outAimArg; }
  const std::vector<Ref<UIBaseTweened>>& Actions() const { return _actions; }
  void AddAction(Ref<UIBaseTweened> action);
  void RemoveAction(Ref<UIBaseTweened> action) { std::erase(_actions, action); }
  // Adds the actions on its own node.
  void UpdateComponents();

 protected:
  void OnCreated() override { UpdateComponents(); }
  void OnDisabled() override { SetFrozen(false); }
  void OnDestroyed() override;

 private:
  AimArg& CurrentArg() { return m_forward ? _inAimArg : _outAimArg; }
  void StartTween();
  void CompleteTween();
  void Announce(const std::string& handler, Event<>& callbacks);
  void SetFrozen(bool frozen) const;

  bool m_bFreeze = true;
  AimArg _inAimArg;
  AimArg _outAimArg{Ease::InBack};
  std::vector<Ref<UIBaseTweened>> _actions;

  TweenedAction m_onStart, m_onComplete;
  size_t m_unfinished = 0;
  bool m_started = false;
  bool m_forward = true;
};

void Read(const Setting& value, UITweenedCtrler::AimArg& field);

}  // namespace engine
