#pragma once

#include <memory>

class QThread;

namespace engine {

class Mixer;

// Feeds the default audio device from a mixer for as long as it lives. The device is found and opened
// on a thread of its own, so a missing or slow one costs the game nothing but its sound.
class AudioOutput {
 public:
  explicit AudioOutput(Mixer& mixer);
  ~AudioOutput();

 private:
  std::unique_ptr<QThread> m_thread;
};

}  // namespace engine
