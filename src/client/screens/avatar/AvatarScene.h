#pragma once

#include <optional>

#include "client/ui/sound/AudioCtrler.h"

// Behaviours of a walking avatar scene, which the game does not show yet: its animation clips fire their events.
namespace client {

class EffectSound;

// Footprints and footstep sounds. Each step leaves a print at its foot and plays the next clip of the dry or the wet
// ground, in turn.
class Spoor : public AudioCtrler {
 public:
  static constexpr float YAxisOffset = 0.0001f;  // lifts a wet print off the water

  Event<bool> OnInWaterChange;

  bool InWater() const { return m_bInWater; }
  void SetInWater(bool inWater);
  void Step(size_t foot);
  // The clip that the last step played, counted in the list of the ground it stood on; -1 before any step.
  int32_t CurrentStepSound() const { return m_CurStepSoundIndex; }

 private:
  void OnStarted() override;
  void OnDisabled() override;
  void OnStep0() { Step(0); }
  void OnStep1() { Step(1); }
  void OnStep2() { Step(2); }
  void OnStep3() { Step(3); }

  std::string m_SpoorResource;
  std::string m_WaterSpoorResource;
  std::vector<std::string> m_StepSounds;
  std::vector<std::string> m_WaterStepSounds;
  std::vector<Ref<Node>> m_Feet;
  Ref<Node> m_Role;
  bool m_bInWater = false;
  std::vector<Shared<AudioClip>> m_SoundClip;  // an empty entry for a sound that is not there
  std::vector<Shared<AudioClip>> m_WaterSoundClip;
  int32_t m_CurStepSoundIndex = -1;
};

// The mark where the avatar is told to walk: shown for a while at each new target.
class TargetPoint : public Component {
 public:
  static inline Ref<TargetPoint> Instance;

  static void Show(Vec2 position);

 private:
  void OnCreated() override { Instance = this; }
  void OnUpdate() override;

  Ref<Node> m_Point;
  float m_LiveTime = 1;
  float m_Delta = 0;
};

// Switches the avatar's attack and skill effects as its animation says.
class playEvent : public Component {
 public:
  void onDisable();

  // The clips' events.
  void playAttack1On() { Switch(Attack1, true); }
  void playAttack2On() { Switch(Attack2, true); }
  void playAttack3On() { Switch(Attack3, true); }
  void playSkill2On() { Switch(Skill2, true); }
  void playAttack1Off() { Switch(Attack1, false); }
  void playAttack2Off() { Switch(Attack2, false); }
  void playAttack3Off() { Switch(Attack3, false); }
  void playSkill2Off() { Switch(Skill2, false); }

 private:
  void OnStarted() override;
  void Switch(const Ref<Node>& effect, bool on);

  Ref<Node> Attack1, Attack2, Attack3, Skill2;
  std::string m_SoundRes;
  bool m_CanShowTrial = true;
  Ref<EffectSound> m_EffectSound;
};

// Whether a walking agent can reach a target along the path that it found, within a length.
namespace PathAgentExpand {

struct Path {
  std::vector<Vec2> Corners;  // from the agent to the end it reached; empty when there is no path
  float AgentRadius = 0;
};

// Also gives the way the path arrives: from the last corner back towards the one before.
bool CheckNavPathDistance(const Path& path, Vec2 target, float maxDistance, Vec2& direction, bool ignoreMax = false);

}  // namespace PathAgentExpand

// Receives the foot-step events of clips that need no footprints.
class ActorFootStepAnimCallback : public Component {
  void OnStep0() {}
  void OnStep1() {}
};

}  // namespace client
