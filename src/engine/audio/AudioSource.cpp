/*
 * Starts clips as voices on one mixer that all sources share. A source owns the voice of its main
 * clip and stops it by letting go, since the mixer's own pointers are weak. One-shots are owned by
 * a delayed call instead, so neither `Stop` nor disabling the source reaches them.
 */
#include "engine/audio/AudioSource.h"

#include <QCoreApplication>

#include "common/core/Singleton.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Frame.h"
#include "engine/services/Display.h"

namespace engine {

COMPONENT(AudioSource, Clip, Loop, PlayOnEnable, m_volume, Play, Stop);

namespace {

class Speaker : public Singleton<Speaker> {
 public:
  Event<const AudioClip&, float> OnPlayed;

  std::shared_ptr<Voice> Start(const Shared<AudioClip>& clip, bool loop, float volume) {
    if (!m_output && Display::Exists()) {
      m_output = std::make_unique<AudioOutput>(m_mixer);
      // Qt runs this while the application object is being destroyed, so the output and its thread
      // don't wait for static destruction.
      qAddPostRoutine([] { Instance().m_output.reset(); });
    }
    auto voice = std::make_shared<Voice>(clip.Std(), loop, volume);
    m_mixer.Start(voice);
    OnPlayed(*clip, volume);
    return voice;
  }

 private:
  // Declared before the output that reads it, so it is destroyed after it.
  Mixer m_mixer;
  std::unique_ptr<AudioOutput> m_output;
};

}  // namespace

Event<const AudioClip&, float>& AudioSource::OnPlayed() { return Speaker::Instance().OnPlayed; }

void AudioSource::Play() {
  Stop();
  if (!Clip) return;
  // A clip of 2 seconds started at 10 counts as playing until 12, whether or not a device renders
  // it.
  m_endTime = Frame::Time() + Clip->Seconds();
  m_voice = Speaker::Instance().Start(Clip, Loop, m_volume);
}

bool AudioSource::IsPlaying() const { return m_voice && (m_voice->Loop || Frame::Time() < m_endTime); }

void AudioSource::PlayOneShot(const Shared<AudioClip>& clip, float volumeScale) {
  if (!clip) return;
  const auto voice = Speaker::Instance().Start(clip, false, m_volume * volumeScale);
  std::erase_if(m_oneShots, [](const OneShot& shot) { return shot.Sounding.expired(); });
  m_oneShots.push_back({voice, volumeScale});
  // The waiting call holds the voice, with a margin for the device's delay.
  engine::CallAfter(Speaker::Instance(), clip->Seconds() + 0.25, [voice] {});
}

// With a volume of 0.5, a one-shot of scale 0.8 sounds at 0.4.
void AudioSource::SetVolume(float volume) {
  m_volume = std::clamp(volume, 0.0f, 1.0f);
  if (m_voice) m_voice->Volume = m_volume;
  for (const OneShot& shot : m_oneShots)
    if (const auto voice = shot.Sounding.lock()) voice->Volume = m_volume * shot.Scale;
}

void AudioSource::OnEnabled() {
  if (PlayOnEnable) Play();
}

}  // namespace engine
