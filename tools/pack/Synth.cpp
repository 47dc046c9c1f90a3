/*
 * Renders a JSON recipe to sound: each track's text becomes a score, its notes are played and
 * summed into one float mix, and echoes, loop folding, scaling and WAV encoding follow in that
 * order. The mix may exceed 1 on the way, since only the scaling step brings it into range. Echoes
 * come before folding so that their tail also wraps round to the loop's start.
 */
#include "pack/Synth.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "pack/Instruments.h"

namespace pack {
namespace {

using Json = nlohmann::ordered_json;
using Samples = std::vector<float>;

size_t SampleAt(double seconds) { return size_t(std::lround(seconds * SamplesPerSecond)); }

// "C4" is middle C; "F#5" and "Bb3" are a semitone up and down.
double NoteHz(const std::string& note) {
  // The position in this string is the semitone above C, with spaces for the black keys. A4 gives
  // 12 * 4 + 9 = 57, the 440 Hz reference; C4 gives 48, about 261.6 Hz.
  const size_t letter = std::string_view("C D EF G A B").find(note.empty() ? ' ' : note.front());
  const bool sharp = note.size() == 3 && note[1] == '#', flat = note.size() == 3 && note[1] == 'b';
  if (note.size() != 2u + (sharp || flat) || letter == std::string_view::npos || !std::isdigit(note.back()))
    throw std::runtime_error("unknown note '" + note + "'");
  const int semitone = 12 * (note.back() - '0') + int(letter) + sharp - flat;
  return 440 * std::exp2((semitone - 57) / 12.0);
}

// A chord ("C4+E4"), a glide ("C4>G4") or a single note, and the steps during which it is held.
struct Note {
  std::string Text;
  size_t Step = 0, Length = 1;
};

struct Score {
  std::vector<Note> Notes;
  size_t Steps = 0;
};

// One word per step: "." rests, "-" holds the note before, and "|" is only for the reader.
Score ReadScore(const Json& lines) {
  Score score;
  for (const auto& line : lines) {
    std::istringstream words(line.get<std::string>());
    for (std::string word; words >> word;) {
      if (word == "|") continue;
      // "C4 - . E4" gives C4 at step 0 with length 2, E4 at step 3, and 4 steps. A "-" before the
      // first note is stored as a note, which NoteHz refuses when it is played.
      if (word == "-" && !score.Notes.empty())
        ++score.Notes.back().Length;
      else if (word != ".")
        score.Notes.push_back({word, score.Steps});
      ++score.Steps;
    }
  }
  return score;
}

void MixInto(Samples& mix, size_t start, const Samples& part, float volume) {
  // Grows the mix with silence where the part reaches past its end, and never shortens it.
  mix.resize(std::max(mix.size(), start + part.size()));
  for (size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * volume;
}

Samples PlayNote(const std::string& instrument, const std::string& text, double seconds) {
  Samples chord;
  std::istringstream voices(text);
  for (std::string voice; std::getline(voices, voice, '+');) {
    const size_t glide = voice.find('>');
    const double from = NoteHz(voice.substr(0, glide));
    const double to = glide == std::string::npos ? from : NoteHz(voice.substr(glide + 1));
    MixInto(chord, 0, PlayTone(instrument, {from, to, seconds}), 1);
  }
  return chord;
}

// Plays a track over and over until `steps` have passed.
void PlayTrack(Samples& mix, const Json& track, const Score& score, size_t steps, double stepSeconds) {
  // A tone depends only on its instrument, pitches and length, so a repeated note is rendered once
  // per track.
  std::map<std::pair<std::string, size_t>, Samples> played;
  // A track of 12 steps in a loop of 32 starts at 0, 12 and 24, and its last round drops notes
  // from step 8 on. Without the check for zero steps, the round would never advance.
  for (size_t round = 0; score.Steps > 0 && round < steps; round += score.Steps) {
    for (const auto& note : score.Notes) {
      if (round + note.Step >= steps) break;
      auto& samples = played[{note.Text, note.Length}];
      if (samples.empty()) samples = PlayNote(track.at("instrument"), note.Text, note.Length * stepSeconds);
      // The start is computed from the step number, not summed up, so rounding errors do not build
      // up.
      MixInto(mix, SampleAt((round + note.Step) * stepSeconds), samples, track.value("volume", 1.0f));
    }
  }
}

// A small room: four dulled echoes that feed back on themselves.
void AddReverb(Samples& mix, float amount) {
  mix.resize(mix.size() + SampleAt(0.9));
  // Each echo reads this copy, so that the four do not feed one another.
  const Samples dry = mix;
  for (const double delay : {0.0437, 0.0571, 0.0719, 0.0893}) {
    Samples line(SampleAt(delay));
    float dulled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
      // The slot still holds what was stored one delay ago. Only 0.6 of it is fed back, so in the
      // 0.9 seconds added above even the longest delay fades below 1%.
      float& slot = line[i % line.size()];
      dulled += 0.45f * (slot - dulled);
      mix[i] += dulled * amount / 2;
      slot = dry[i] + dulled * 0.6f;
    }
  }
}

// What rings on after a loop's end is heard over its beginning, so that it has no seam.
void FoldIntoLoop(Samples& mix, size_t length) {
  for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

std::vector<int16_t> Quantise(const Samples& mix, float volume) {
  // The tiny floor keeps a silent mix from being divided by zero.
  float peak = 1e-6f;
  for (const float sample : mix) peak = std::max(peak, std::abs(sample));
  std::vector<int16_t> result;
  // The loudest sample lands at the volume's share of full scale, 16383 for 0.5, so track volumes
  // matter only relative to each other.
  for (const float sample : mix) result.push_back(int16_t(sample / peak * std::clamp(volume, 0.0f, 1.0f) * 32767));
  return result;
}

std::string WavFile(const std::vector<int16_t>& samples) {
  std::string file;
  const auto put = [&](size_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.push_back(static_cast<char>(value >> (8 * i)));
  };
  file += "RIFF";
  put(36 + samples.size() * 2, 4);
  file += "WAVEfmt ";
  put(16, 4), put(1, 2), put(1, 2);  // the size of this chunk, PCM, one channel
  put(SamplesPerSecond, 4), put(SamplesPerSecond * 2, 4), put(2, 2), put(16, 2);
  file += "data";
  put(samples.size() * 2, 4);
  for (const int16_t sample : samples) put(uint16_t(sample), 2);
  return file;
}

}  // namespace

std::string Synthesise(const Json& recipe) {
  const double stepSeconds = recipe.value("step", 0.08);
  const bool loop = recipe.value("loop", false);
  std::vector<Score> scores;
  size_t steps = 0;
  for (const auto& track : recipe.at("tracks"))
    steps = std::max(steps, scores.emplace_back(ReadScore(track.at("notes"))).Steps);
  if (stepSeconds < 0.001 || steps == 0) throw std::runtime_error("the recipe has no length");

  Samples mix;
  for (size_t i = 0; i < scores.size(); ++i)
    PlayTrack(mix, recipe["tracks"][i], scores[i], loop ? steps : scores[i].Steps, stepSeconds);
  if (const float reverb = recipe.value("reverb", 0.15f); reverb > 0) AddReverb(mix, reverb);
  if (loop) FoldIntoLoop(mix, SampleAt(steps * stepSeconds));

  // Only a sound that does not loop loses its quiet end; a loop must keep its exact length to stay
  // in time.
  auto samples = Quantise(mix, recipe.value("volume", loop ? 0.3f : 0.5f));
  while (!loop && !samples.empty() && std::abs(samples.back()) < 8) samples.pop_back();
  return WavFile(samples);
}

}  // namespace pack
