#include "engine/audio/AudioClip.h"

#include <QtEndian>

#include "engine/assets/Resources.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  constexpr size_t kChannelsAt = 22, kRateAt = 24, kBitsAt = 34, kDataTagAt = 36, kSamplesAt = 44;
  const auto file = Resources::Read(path).value_or("");
  if (file.size() <= kSamplesAt + 1 || !file.starts_with("RIFF") || file.compare(kDataTagAt, 4, "data") != 0)
    return nullptr;

  auto clip = std::make_shared<AudioClip>();
  clip->SampleRate = qFromLittleEndian<int32_t>(&file[kRateAt]);
  if (clip->SampleRate <= 0 || file[kChannelsAt] != 1 || file[kBitsAt] != 16) return nullptr;
  clip->Samples.resize((file.size() - kSamplesAt) / 2);
  qFromLittleEndian<int16_t>(&file[kSamplesAt], std::ssize(clip->Samples), clip->Samples.data());
  return clip;
}

}  // namespace engine
