#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/core/Shared.h"

namespace engine {

class Setting;

// A decoded sound. It keeps its samples when the bundle that it came from is unloaded.
struct AudioClip {
  std::string Path;
  int SampleRate = 0;
  std::vector<int16_t> Samples;  // one channel

  // Null unless the resource is a mono 16-bit WAV file, as the packer writes them.
  static Shared<AudioClip> Load(std::string_view path);

  double Seconds() const { return double(Samples.size()) / SampleRate; }
};

// A layout sets a clip field to the path; a missing sound is a fault of the layout.
void Read(const Setting& value, Shared<AudioClip>& field);

}  // namespace engine
