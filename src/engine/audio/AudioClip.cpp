/*
 * Decodes WAV resources and shares each clip among its users: Load returns the clip that is still
 * held for a path and decodes the file when nobody holds one.
 */
#include "engine/audio/AudioClip.h"

#include <QtEndian>

#include "engine/assets/Resources.h"
#include "engine/scene/Setting.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> Decode(std::string_view path) {
  constexpr size_t ChannelsAt = 22, RateAt = 24, BitsAt = 34, DataTagAt = 36, SamplesAt = 44;
  const auto file = Resources::Read(path).value_or("");
  // At least one whole sample must follow the header: 46 bytes pass, 45 do not.
  if (file.size() <= SamplesAt + 1 || !file.starts_with("RIFF") || file.compare(DataTagAt, 4, "data") != 0)
    return nullptr;

  auto clip = std::make_shared<AudioClip>();
  clip->Path = path;
  clip->SampleRate = qFromLittleEndian<int32_t>(&file[RateAt]);
  if (clip->SampleRate <= 0 || file[ChannelsAt] != 1 || file[BitsAt] != 16) return nullptr;
  // An odd last byte is dropped: 49 bytes give (49 - 44) / 2 = 2 samples.
  clip->Samples.resize((file.size() - SamplesAt) / 2);
  qFromLittleEndian<int16_t>(&file[SamplesAt], std::ssize(clip->Samples), clip->Samples.data());
  return clip;
}

}  // namespace

Shared<AudioClip> AudioClip::Load(std::string_view path) {
  static std::map<std::string, std::weak_ptr<AudioClip>> inUse;
  // The map holds weak pointers, so it keeps no samples alive, and a failed decode is tried again
  // at the next call.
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
