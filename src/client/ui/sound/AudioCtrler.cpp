/*
 * Gives sound components their clips and audio sources, and applies the stored sound volume both
 * when a source is handed out and whenever the setting changes. Sources are added on first need,
 * so a node can start without one.
 */
#include "client/ui/sound/AudioCtrler.h"

#include "appcore/resources/pools/ResourcePool.h"
#include "client/ui/settings/CustomConfig.h"
#include "common/core/log/Logger.h"
#include "engine/scene/Binding.h"

namespace client {

COMPONENT(AudioCtrler);
COMPONENT(EffectSoundSource, Play);

Shared<AudioClip> AudioCtrler::LoadSound(const std::string& path) {
  if (path.empty()) return nullptr;
  auto clip = ResourcePool::LoadResource<AudioClip>(path);
  if (!clip) Logger::LogError("SoundRes is Null：{0}", path);
  return clip;
}

void AudioCtrler::OnCreated() {
  // The event reports only later changes, so the current volume is applied separately. An override
  // of OnCreated must call this one to keep following the setting.
  CustomConfig::OnSoundVolumeChange.Add(this, &AudioCtrler::SetVolume);
  SetVolume(CustomConfig::SoundVolume());
}

void AudioCtrler::SetVolume(float volume) {
  for (const auto& source : GetNode().GetComponents<AudioSource>()) source->SetVolume(volume);
}

AudioSource& AudioCtrler::Source() {
  if (!GetComponent<AudioSource>()) return AddSource();
  SetVolume(CustomConfig::SoundVolume());  // a view may play before its node has ever been active
  return *GetComponent<AudioSource>();
}

AudioSource& AudioCtrler::AddSource() {
  AudioSource& source = *GetNode().AddComponent<AudioSource>();
  source.SetVolume(CustomConfig::SoundVolume());
  return source;
}

void EffectSoundSource::PlayClip(Shared<AudioClip> clip) {
  // Play() calls Source() again and gets this same source, which exists by then.
  Source().Clip = std::move(clip);
  Play();
}

}  // namespace client
