#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// One playing of a clip. It sounds until it ends or until whoever started it lets go of it.
struct Voice {
  std::shared_ptr<const AudioClip> Clip;
  bool Loop = false;
  std::atomic<float> Volume = 1;
  double Position = 0;  // in samples of the clip; the mixer's own
};

// Adds up the voices. The main thread starts them and the audio thread renders.
class Mixer {
 public:
  void Start(const std::shared_ptr<Voice>& voice);
  void Render(std::span<float> output, int sampleRate);

 private:
  std::mutex m_mutex;
  std::vector<std::weak_ptr<Voice>> m_voices;
};

}  // namespace engine
