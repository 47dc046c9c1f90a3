/*
 * Reacts to the animation events of a walking avatar: footprints and step sounds, the mark at a
 * walking target, and the effects of attacks and skills, beside a check on a navigation path. The
 * components keep only small state of their own, such as a step counter or a countdown, and do not
 * call one another.
 */
#include "client/screens/avatar/AvatarScene.h"

#include "appcore/resources/pools/AutoFreeResource.h"
#include "appcore/resources/pools/SceneObjectPool.h"
#include "client/ui/Views.h"
#include "client/ui/sound/EffectSound.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Frame.h"

namespace client {

namespace {

std::vector<Shared<AudioClip>> Clips(const std::vector<std::string>& paths,
                                     FunctionRef<Shared<AudioClip>(const std::string&)> load) {
  std::vector<Shared<AudioClip>> clips;
  clips.reserve(paths.size());
  // A missing sound keeps its place as null, so that the clip numbers still match the path list
  // and the wet clips stay paired with the dry ones.
  for (const std::string& path : paths) clips.push_back(Resources::Exists(path) ? load(path) : nullptr);
  return clips;
}

}  // namespace

void Spoor::SetInWater(bool inWater) {
  // The new state is stored before the event, so a listener that asks InWater() gets the new
  // answer; setting the same state again raises nothing.
  if (std::exchange(m_bInWater, inWater) != inWater) OnInWaterChange(inWater);
}

void Spoor::OnStarted() {
  const auto load = [](const std::string& path) { return LoadSound(path); };
  m_SoundClip = Clips(m_StepSounds, load);
  m_WaterSoundClip = Clips(m_WaterStepSounds, load);
}

void Spoor::OnDisabled() {
  m_bInWater = false;  // without the event
  // From -1 the next step starts again at clip 0.
  m_CurStepSoundIndex = -1;
}

// The counter runs over the dry clips; a wet step plays the wet clip of the same number, when there is one.
void Spoor::Step(size_t foot) {
  // A foot without a node leaves no print, but its sound below still plays.
  if (foot < m_Feet.size() && m_Feet[foot]) {
    const std::string& path = m_bInWater ? m_WaterSpoorResource : m_SpoorResource;
    if (!path.empty()) {
      if (const Ref<Node> print = SceneObjectPool::Allocate(path)) {
        print->SetPosition(m_Feet[foot]->Position() + (m_bInWater ? Vec2{0, YAxisOffset} : Vec2{}));
        if (m_Role) print->SetRotation(m_Role->Rotation());
        if (const auto autoFree = print->GetComponent<AutoFreeResouce>()) {
          autoFree->ResName = path;
          autoFree->SetEnableAutoFree(true);
        }
        // Switched on last, once its position, rotation and pool name are set.
        print->SetActive(true);
      }
    }
  }
  // Without dry clips a step is silent in water too, and the remainder below would divide by zero.
  if (m_SoundClip.empty()) return;
  // With three dry clips the counter runs 0, 1, 2, 0; if there are only two wet clips, a wet step
  // at number 2 is silent.
  m_CurStepSoundIndex = (m_CurStepSoundIndex + 1) % static_cast<int32_t>(m_SoundClip.size());
  const auto& clips = m_bInWater ? m_WaterSoundClip : m_SoundClip;
  if (static_cast<size_t>(m_CurStepSoundIndex) < clips.size() && clips[m_CurStepSoundIndex])
    Source().PlayOneShot(clips[m_CurStepSoundIndex]);
}

void TargetPoint::Show(Vec2 position) {
  if (!Instance) return;
  Node& node = Instance->GetNode();
  // Switching off and on enables the node anew even if the mark still shows from the last target,
  // and the countdown starts over.
  node.SetActive(false);
  node.SetActive(true);
  Instance->m_Delta = Instance->m_LiveTime;
  node.SetPosition(position);
}

void TargetPoint::OnUpdate() {
  // With 1 left and frames of 0.5, two updates bring it to 0 and the third hides the mark.
  if (m_Delta > 0)
    m_Delta -= Frame::Delta();
  else
    GetNode().SetActive(false);
}

void playEvent::OnStarted() {
  m_EffectSound = GetComponentInParent<EffectSound>();
  if (!m_EffectSound) m_EffectSound = GetNode().AddComponent<EffectSound>();
}

void playEvent::Switch(const Ref<Node>& effect, bool on) {
  // When m_CanShowTrial is false, the off events are ignored as well as the on events; onDisable
  // does not ask it.
  if (!effect || !m_CanShowTrial) return;
  effect->SetActive(on);
  if (on && m_EffectSound && !m_SoundRes.empty()) m_EffectSound->Play(m_SoundRes);
}

void playEvent::onDisable() {
  for (const auto& effect : {Attack1, Attack2, Attack3, Skill2}) {
    if (effect) effect->SetActive(false);
  }
}

// The direction is set even when the answer is false, as long as there are two corners, and is not
// normalised. For corners (0,0), (3,0), (3,4) it is (0,-4) and the length is 7, so a maxDistance
// of 7 passes and 6 fails. ignoreMax skips both the length and the check on the end point.
bool PathAgentExpand::CheckNavPathDistance(const Path& path, Vec2 target, float maxDistance, Vec2& direction,
                                           bool ignoreMax) {
  direction = {};
  if (path.Corners.size() < 2) return false;
  const Vec2 last = path.Corners.back();
  direction = path.Corners[path.Corners.size() - 2] - last;
  if (ignoreMax) return true;
  // A path may end short of the target; it counts as arriving only within the agent's radius.
  if ((last - target).Length() > path.AgentRadius) return false;
  float length = 0;
  for (size_t i = 1; i < path.Corners.size(); ++i) length += (path.Corners[i] - path.Corners[i - 1]).Length();
  return length <= maxDistance;
}

COMPONENT(Spoor, m_SpoorResource, m_WaterSpoorResource, m_StepSounds, m_WaterStepSounds, m_Feet, m_Role, OnStep0,
          OnStep1, OnStep2, OnStep3);
COMPONENT(TargetPoint, m_Point, m_LiveTime);
COMPONENT(playEvent, Attack1, Attack2, Attack3, Skill2, m_SoundRes, m_CanShowTrial, playAttack1On, playAttack2On,
          playAttack3On, playSkill2On, playAttack1Off, playAttack2Off, playAttack3Off, playSkill2Off);
COMPONENT(ActorFootStepAnimCallback, OnStep0, OnStep1);

}  // namespace client
