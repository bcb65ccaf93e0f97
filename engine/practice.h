#pragma once
// Practice tools that shape what the renderer plays: a tempo that climbs (or
// falls) by itself, bars of silence in a cycle, beats left out at random and
// a count-in. They live in the render position, so live playback, the
// command line and an export play them to the same sample.
#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

struct TempoTrainer {
  bool on = false;
  double start = 80, target = 120;
  double step = 4;        // BPM per step, toward the target whatever its sign
  int every = 4;          // bars, or seconds when everySeconds is set
  bool everySeconds = false;
  bool restart = false;   // after the target's own stretch: start over, or hold it
  bool operator==(const TempoTrainer&) const = default;
};

struct PracticeSettings {
  TempoTrainer trainer;
  bool gapOn = false;
  int gapPlay = 2, gapMute = 2;  // bars
  double muteChance = 0;         // 0..1, for each beat
  int countInBars = 0;           // 0, 1 or 2
  bool showMuted = true;         // muted beats still reach the display and flasher

  // Whether anything changes what is played (showMuted only changes the display).
  bool Active() const { return trainer.on || gapOn || muteChance > 0 || countInBars > 0; }
  // Holds every value within its range (see the limits below).
  void Clamp();
  bool operator==(const PracticeSettings&) const = default;
};

namespace practice_limits {
inline constexpr int kMaxEvery = 999;
inline constexpr int kMaxGapBars = 99;
inline constexpr int kMaxCountIn = 2;
inline constexpr double kMaxStep = 100;
}  // namespace practice_limits

// Where the trainer stands: its steps so far, and the bars and samples
// played since the last one.
struct TrainerProgress {
  uint32_t steps = 0;
  uint32_t barsSinceStep = 0;
  uint64_t samplesSinceStep = 0;
  // A pattern bar after the first begins: a step when its bars or seconds
  // (of `rate` samples) are up.
  void BarStarted(const TempoTrainer& t, uint32_t rate);
};

// The trainer's tempo after `steps` steps: start, start ± step, ... up to the
// target (the last step shortened to land on it); then the target stays, or
// the climb starts over from the start tempo.
double TrainerTempo(const TempoTrainer& t, uint32_t steps);
// The steps from the start tempo to the target; 0 when the tempo never moves.
uint32_t TrainerStepsToTarget(const TempoTrainer& t);

// Flags carried in a notification code beside the cell and symbol.
inline constexpr uint32_t kMutedBeatFlag = 1u << 24;
inline constexpr uint32_t kCountInFlag = 1u << 25;

// The random mute's own sequence, apart from the dither's, so that a mute
// chance leaves the timing exactly as it was.
inline uint32_t MuteSequenceFrom(uint32_t ditherStart) { return ditherStart ^ 0x6D2B79F5u; }
inline double NextMuteRandom(uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state / 4294967296.0;
}

// Command-line forms: "START:TARGET:STEP/BARS" (or "/Ns" for seconds),
// "PLAY:MUTE", a chance from 0 to 1, and 0 to 2 bars. Each returns nothing
// for text that does not parse or lies outside the limits.
std::optional<TempoTrainer> ParseRamp(const std::string& text);
std::optional<std::pair<int, int>> ParseGap(const std::string& text);

}  // namespace corvane
