#include "pack/Instruments.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

namespace pack {
namespace {

constexpr double Turn = 2 * std::numbers::pi;

// A sine at a multiple of the pitch, which fades by a factor of e every Decay seconds.
struct Partial {
  double Ratio, Level, Decay;
};

struct Instrument {
  double Attack = 0.002;  // seconds
  double Release = 0.1;   // seconds of sound after the note's end
  std::vector<Partial> Partials = {};
  double Drop = 0;     // the pitch starts this many times higher and falls at once, as a drum's does
  double Vibrato = 0;  // depth, as a share of the pitch
  double Noise = 0;    // level of a band of noise around the pitch
  double NoiseDecay = 1;
};

const std::map<std::string, Instrument> Instruments = {
    {"marimba", {.Release = 0.45, .Partials = {{1, 1, 0.22}, {4, 0.28, 0.045}, {9.2, 0.06, 0.015}}}},
    {"bell", {.Release = 1.0, .Partials = {{1, 0.9, 0.45}, {2, 0.2, 0.3}, {3.01, 0.12, 0.16}, {5.43, 0.05, 0.06}}}},
    {"pluck",
     {.Release = 0.2, .Partials = {{1, 0.8, 0.4}, {2, 0.36, 0.2}, {3, 0.2, 0.11}, {4, 0.1, 0.07}, {5, 0.05, 0.04}}}},
    {"flute", {.Attack = 0.035, .Partials = {{1, 0.75, 3}, {2, 0.14, 2}, {3, 0.06, 1}}, .Vibrato = 0.004}},
    {"brass",
     {.Attack = 0.02,
      .Partials = {{1, 0.5, 2}, {2, 0.32, 1.5}, {3, 0.22, 1}, {4, 0.12, 0.6}, {5, 0.06, 0.4}},
      .Vibrato = 0.003}},
    {"pad",
     {.Attack = 0.3, .Release = 0.5, .Partials = {{0.998, 0.35, 9}, {1.002, 0.35, 9}, {2.003, 0.1, 5}, {3, 0.03, 3}}}},
    {"bass", {.Attack = 0.006, .Release = 0.06, .Partials = {{1, 0.9, 0.7}, {2, 0.35, 0.3}, {3, 0.12, 0.15}}}},
    {"bubble", {.Attack = 0.004, .Release = 0.05, .Partials = {{1, 1, 0.12}}}},
    {"wood", {.Attack = 0.001, .Release = 0.08, .Partials = {{1, 1, 0.022}, {2.6, 0.4, 0.01}}, .Drop = 0.3}},
    {"kick", {.Release = 0.2, .Partials = {{1, 1.2, 0.09}}, .Drop = 2}},
    {"snare", {.Release = 0.12, .Partials = {{0.1, 0.4, 0.035}}, .Noise = 0.9, .NoiseDecay = 0.05}},
    {"shaker", {.Attack = 0.006, .Release = 0.05, .Noise = 0.5, .NoiseDecay = 0.025}},
    {"whoosh", {.Attack = 0.12, .Release = 0.18, .Noise = 1, .NoiseDecay = 2}},
    {"boom", {.Release = 0.7, .Partials = {{0.5, 0.9, 0.18}}, .Drop = 3, .Noise = 1.2, .NoiseDecay = 0.22}},
};

// White noise through a band-pass filter, about equally loud at every pitch.
class NoiseBand {
 public:
  double Next(double hz) {
    const double white = 2.0 * m_random() / std::minstd_rand::max() - 1;
    const double tuning = 2 * std::sin(Turn / 2 * std::min(hz / SamplesPerSecond, 0.18));
    m_low += tuning * m_band;
    m_band += tuning * (white - m_low - 0.7 * m_band);
    return m_band * 0.6 / std::sqrt(tuning);
  }

 private:
  std::minstd_rand m_random;
  double m_low = 0, m_band = 0;
};

double Envelope(const Instrument& instrument, const Tone& tone, double time) {
  const double release = 1 - std::max(0.0, time - tone.Seconds) / instrument.Release;
  return std::min(1.0, time / instrument.Attack) * release * release;
}

double Pitch(const Instrument& instrument, const Tone& tone, double time) {
  const double glide = std::pow(tone.ToHz / tone.FromHz, std::min(1.0, time / tone.Seconds));
  return tone.FromHz * glide * (1 + instrument.Drop * std::exp(-time / 0.018)) *
         (1 + instrument.Vibrato * std::sin(Turn * 5.5 * time));
}

}  // namespace

std::vector<float> PlayTone(const std::string& name, const Tone& tone) {
  const auto found = Instruments.find(name);
  if (found == Instruments.end()) throw std::runtime_error("unknown instrument '" + name + "'");
  const Instrument& instrument = found->second;

  std::vector<float> samples(size_t((tone.Seconds + instrument.Release) * SamplesPerSecond));
  NoiseBand noise;
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double time = double(i) / SamplesPerSecond, hz = Pitch(instrument, tone, time);
    phase += Turn * hz / SamplesPerSecond;
    double sum = 0;
    for (const auto& partial : instrument.Partials)
      if (hz * partial.Ratio < SamplesPerSecond / 2)  // a higher one would fold back as a false tone
        sum += partial.Level * std::exp(-time / partial.Decay) * std::sin(phase * partial.Ratio);
    if (instrument.Noise > 0) sum += instrument.Noise * std::exp(-time / instrument.NoiseDecay) * noise.Next(hz);
    samples[i] = float(sum * Envelope(instrument, tone, time));
  }
  return samples;
}

}  // namespace pack
