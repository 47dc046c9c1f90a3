/*
 * Plays single sounds through the node's shared source, and gives each looping path a source of
 * its own with a count of its starts.
 */
#include "client/ui/sound/EffectSound.h"

#include "engine/scene/Binding.h"

namespace client {

COMPONENT(EffectSound, Play);

void EffectSound::Play(const std::string& path) {
  if (const auto clip = LoadSound(path)) Source().PlayOneShot(clip);
}

void EffectSound::LoopPlayer(const std::string& path) {
  const auto clip = LoadSound(path);
  if (!clip) return;
  Loop& loop = m_loops[path];
  // Two starts need two stops; the second start only raises the count.
  if (loop.Starts++ > 0) return;
  if (!loop.Source) loop.Source = &AddSource();
  loop.Source->Clip = clip;
  loop.Source->Loop = true;
  loop.Source->Play();
}

void EffectSound::StopLoopPlayer(const std::string& path) {
  const auto found = m_loops.find(path);
  // A surplus stop is ignored, so the count never falls below zero.
  if (found == m_loops.end() || found->second.Starts == 0) return;
  if (--found->second.Starts == 0) found->second.Source->Stop();
}

void EffectSound::LoopAudioPlayerVolume(float volume) {
  // Lasts until the next Play or change of the sound setting, since both set every source on the
  // node.
  for (const auto& [path, loop] : m_loops) loop.Source->SetVolume(volume);
}

// The sources have stopped with the node, so the next start must count as the first.
void EffectSound::OnDisabled() {
  for (auto& [path, loop] : m_loops) loop.Starts = 0;
}

}  // namespace client
