#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

struct Voice;

// Plays clips. It behaves the same with no audio device, only silently. Its own clip stops when it is disabled;
// one-shots ring out, so that the click that closes a view is heard whole.
//
//   Script { type: "AudioSource"; set: ({ Clip: "Art/Sound/Win", PlayOnEnable: true }) }
class AudioSource : public Component {
 public:
  // Read at the next `Play`.
  Shared<AudioClip> Clip;
  bool Loop = false;
  bool PlayOnEnable = false;

  // Every clip that starts anywhere, with its volume.
  static Event<const AudioClip&, float>& OnPlayed();

  // From the beginning; without a clip it only stops.
  void Play();
  void Stop() { m_voice.reset(); }
  bool IsPlaying() const;
  // Beside whatever else is sounding.
  void PlayOneShot(const Shared<AudioClip>& clip, float volumeScale = 1);

  // 0 to 1; it also changes what is sounding.
  float Volume() const { return m_volume; }
  void SetVolume(float volume);

 protected:
  void OnEnabled() override;
  void OnDisabled() override { Stop(); }

 private:
  struct OneShot {
    std::weak_ptr<Voice> Sounding;
    float Scale;
  };

  float m_volume = 1;
  std::shared_ptr<Voice> m_voice;
  double m_endTime = 0;
  std::vector<OneShot> m_oneShots;
};

}  // namespace engine
