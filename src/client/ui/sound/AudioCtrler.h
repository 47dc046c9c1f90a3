#pragma once

#include "engine/audio/AudioSource.h"

namespace client {

// Keeps the audio sources of its node at the player's sound volume.
class AudioCtrler : public Component {
 protected:
  // Empty for an empty path, and for a missing sound, which is logged.
  static Shared<AudioClip> LoadSound(const std::string& path);
  // The node's first source, added if there is none.
  AudioSource& Source();
  AudioSource& AddSource();

  void OnCreated() override;

 private:
  void SetVolume(float volume);
};

// Plays the clip of its node's audio source.
class EffectSoundSource : public AudioCtrler {
 public:
  void Play() { Source().Play(); }
  void PlayClip(Shared<AudioClip> clip);
};

}  // namespace client
