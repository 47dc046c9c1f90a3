#pragma once

#include <map>

#include "client/ui/sound/AudioCtrler.h"

namespace client {

// A screen's own sounds, by resource path: `Script { type: "EffectSound" }`. Loops end when the node is hidden.
class EffectSound : public AudioCtrler {
 public:
  void Play(const std::string& path);

  // A loop sounds until it has been stopped as often as it was started.
  void LoopPlayer(const std::string& path);
  void StopLoopPlayer(const std::string& path);
  void LoopAudioPlayerVolume(float volume);

 private:
  struct Loop {
    Ref<AudioSource> Source;
    int Starts = 0;
  };

  void OnDisabled() override;

  std::map<std::string, Loop> m_loops;
};

}  // namespace client
