/*
 * Routes the static calls to the latest created instance, whose single looping source follows the
 * music volume setting.
 */
#include "client/ui/sound/GameMusic.h"

#include "appcore/resources/pools/ResourcePool.h"
#include "client/ui/settings/CustomConfig.h"
#include "engine/scene/Binding.h"

namespace client {

COMPONENT(GameMusic);

void GameMusic::OnCreated() {
  s_instance = this;
  m_source = GetNode().AddComponent<AudioSource>();
  m_source->Loop = true;
  m_source->SetVolume(CustomConfig::MusicVolume());
  CustomConfig::OnMusicVolumeChange.Add(m_source.Get(), &AudioSource::SetVolume);
}

void GameMusic::Play(const std::string& path) {
  if (!s_instance) return;
  AudioSource& source = *s_instance->m_source;
  // The path is recorded even when nothing restarts. After Stop the same path plays again, because
  // the source is no longer playing.
  if (std::exchange(s_instance->m_path, path) == path && source.IsPlaying()) return;
  // An empty path clears the clip, so the previous music does not go on.
  source.Clip = path.empty() ? nullptr : ResourcePool::LoadResource<AudioClip>(path);
  source.Play();
}

void GameMusic::Stop() {
  if (s_instance) s_instance->m_source->Stop();
}

}  // namespace client
