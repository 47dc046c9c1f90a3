#pragma once

#include <string>
#include <vector>

namespace pack {

inline constexpr int SamplesPerSecond = 32000;

// One note to play: it glides from one pitch to the other while it is held.
struct Tone {
  double FromHz = 440;
  double ToHz = 440;
  double Seconds = 0.25;
};

// The samples of a tone, with the time that it needs to die away. Throws for an unknown instrument.
std::vector<float> PlayTone(const std::string& instrument, const Tone& tone);

}  // namespace pack
