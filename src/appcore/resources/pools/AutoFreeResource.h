#pragma once

#include "common/timers/Timer.h"
#include "engine/scene/Component.h"

namespace appcore {

// Gives a pooled node, such as a short effect, back to the `SceneObjectPool` some time after it was handed out.
class AutoFreeResource : public Component {
 public:
  float WaitSeconds = 1;
  bool FreeOnFightStop = true;
  // After the node has gone back.
  Event<AutoFreeResource&> onFree;

  // The fight manager calls this before it announces that a fight is being quit.
  static void BeforeNotifyQuitFight();

  // The pool calls these as it hands the node out and takes it back.
  void Init();
  void Destroy();
  // Gives the node back now, unless that has happened.
  void Free();

 private:
  Timer m_timer{TimerType::Frame, "AutoFreeResource.Timer"};
};

// The same for a node whose time counts from each activation.
class AutoFreeResouce : public Component {
 public:
  // Must be set before the time is up.
  std::string ResName;
  float WaitSeconds = 3;
  Event<> onFreeEvent;

  AutoFreeResouce() { ++s_id; }

  bool EnableAutoFree() const { return m_bEnableAutoFree; }
  // Switching it off calls off the wait; switching it on counts from the next activation.
  void SetEnableAutoFree(bool enable);

 protected:
  void OnEnabled() override;

 private:
  void OnTimerEvent();

  static inline int32_t s_id = 0;
  bool m_bEnableAutoFree = true;
};

}  // namespace appcore
