#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Returns whether the voice goes on.
bool AddVoice(Voice& voice, std::span<float> output, int sampleRate) {
  const auto& samples = voice.Clip->Samples;
  const double stride = double(voice.Clip->SampleRate) / sampleRate;
  const float gain = voice.Volume / 32768;
  for (float& sum : output) {
    if (voice.Position >= samples.size()) {
      if (!voice.Loop || samples.empty()) return false;
      voice.Position = std::fmod(voice.Position, samples.size());
    }
    const auto index = size_t(voice.Position);
    const float next = index + 1 < samples.size() ? samples[index + 1] : voice.Loop ? samples.front() : 0;
    sum += gain * std::lerp(float(samples[index]), next, float(voice.Position - index));
    voice.Position += stride;
  }
  return true;
}

// Leaves ordinary levels alone and bends a pile of sounds below full scale, where clipping would crackle.
float Limit(float sample) {
  constexpr float Knee = 0.7f;
  const float excess = std::abs(sample) - Knee;
  return excess <= 0 ? sample : std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
}

}  // namespace

void Mixer::Start(const std::shared_ptr<Voice>& voice) {
  const std::lock_guard lock(m_mutex);
  // Without a device nothing renders, and nothing else would clear these away.
  std::erase_if(m_voices, [](const auto& other) { return other.expired(); });
  m_voices.push_back(voice);
}

void Mixer::Render(std::span<float> output, int sampleRate) {
  std::ranges::fill(output, 0.0f);
  const std::lock_guard lock(m_mutex);
  std::erase_if(m_voices, [&](const auto& weak) {
    const auto voice = weak.lock();
    return !voice || !AddVoice(*voice, output, sampleRate);
  });
  std::ranges::transform(output, output.begin(), Limit);
}

}  // namespace engine
