#pragma once
// The rhythm and sound options shared by "render" and "play", applied to
// the engine's live values.
#include <cstdint>
#include <optional>
#include <string>

#include "cli/cli_args.h"
#include "engine/engine_limits.h"
#include "engine/practice.h"

namespace corvane {
class AudioEngine;
}

namespace corvane::cli {

struct RenderSetup {
  double tempo = 120;
  std::string meter = "Xxxx";
  int divisor = 1;
  std::string subbeats;
  double gains[4] = {1, 0.56, 0.18, 0.35};
  bool mixWithBeat = false, bell = true, fadeout = false, boost = false;
  std::string sound1, sound2, bellFile;  // empty: the shipped sound
  std::optional<uint32_t> seed;
  std::optional<uint64_t> samples;
  std::optional<double> seconds;  // the length when given in seconds (then no samples)
  uint32_t block = 8192;
  std::string notifications;
  PracticeSettings practice;
  bool rampRestart = false;
  std::optional<int> formulaDivisor;  // the divisor of a meter given as a formula
  bool divisorGiven = false;
  bool countInGiven = false;
  std::string songFile, songName;  // a song to play instead of the rhythm

  // The length given, in samples at `rate`.
  std::optional<uint64_t> Length(uint32_t rate) const {
    if (seconds) return SecondsToSamples(*seconds, rate);
    return samples;
  }

  // Takes one option (and its value) if it is a render option.
  bool Take(const std::string& option, ArgReader& args);

  // Writes the values into the engine and loads the sounds; throws
  // UsageError for a sound file that cannot be read or is no sound.
  // A meter given as a formula sets the divisor here.
  void ApplyToEngine(AudioEngine& engine);
  // The dither starts again as ApplyToEngine started it.
  void Reseed() const;
  // The samples from the song's start to its last bar's end, found by a
  // rendering that is thrown away; the dither then starts again.
  uint64_t SongSamples(AudioEngine& engine, uint32_t rate, uint64_t limit) const;
  uint32_t seedUsed = 0;
};

}  // namespace corvane::cli
