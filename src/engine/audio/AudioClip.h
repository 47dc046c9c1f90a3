#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// A decoded sound. It keeps its samples when the bundle that it came from is unloaded.
struct AudioClip {
  int SampleRate = 0;
  std::vector<int16_t> Samples;  // one channel

  // Null unless the resource is a mono 16-bit WAV file, as the packer writes them.
  static std::shared_ptr<AudioClip> Load(std::string_view path);

  double Seconds() const { return double(Samples.size()) / SampleRate; }
};

}  // namespace engine
