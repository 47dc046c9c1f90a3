#include "engine/audio/AudioClip.h"

#include <QtEndian>

#include "engine/assets/Resources.h"
#include "engine/scene/Setting.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> Decode(std::string_view path) {
  constexpr size_t kChannelsAt = 22, kRateAt = 24, kBitsAt = 34, kDataTagAt = 36, kSamplesAt = 44;
  const auto file = Resources::Read(path).value_or("");
  if (file.size() <= kSamplesAt + 1 || !file.starts_with("RIFF") || file.compare(kDataTagAt, 4, "data") != 0)
    return nullptr;

  auto clip = std::make_shared<AudioClip>();
  clip->Path = path;
  clip->SampleRate = qFromLittleEndian<int32_t>(&file[kRateAt]);
  if (clip->SampleRate <= 0 || file[kChannelsAt] != 1 || file[kBitsAt] != 16) return nullptr;
  clip->Samples.resize((file.size() - kSamplesAt) / 2);
  qFromLittleEndian<int16_t>(&file[kSamplesAt], std::ssize(clip->Samples), clip->Samples.data());
  return clip;
}

}  // namespace

Shared<AudioClip> AudioClip::Load(std::string_view path) {
  static std::map<std::string, std::weak_ptr<AudioClip>> inUse;
  auto& known = inUse[std::string(path)];
  auto clip = known.lock();
  if (!clip) known = clip = Decode(path);
  return clip;
}

void Read(const Setting& value, Shared<AudioClip>& field) {
  field = value.IsNull() ? nullptr : AudioClip::Load(value.AsText());
  if (!field && !value.IsNull()) throw FormatError("there is no sound " + value.AsText());
}

}  // namespace engine
