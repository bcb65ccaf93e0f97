/*
 * Derives playing numbers from a SongSection and checks a section against the program's limits.
 * BeatsPerBar rounds a meter's cells up to whole beats. TempoAt uses that count to place a bar and
 * beat on the section's ramp. SectionProblem returns the first broken rule as a sentence for the
 * user.
 */
#include "songs/song.h"

#include <cmath>

#include "engine/engine_limits.h"

namespace corvane {

int SongSection::BeatsPerBar() const {
  const auto cells = static_cast<int>(meter.size());
  const int d = divisor < 1 ? 1 : divisor;
  // Rounds up, so 7 cells with divisor 2 give (7 + 1) / 2 = 4 beats, the last beat holding one
  // cell; a divisor below 1 counts as 1.
  return (cells + d - 1) / d;
}

double SongSection::TempoAt(int bar, int beat) const {
  if (!Ramps()) return bpm;
  const int beats = BeatsPerBar();
  // Steps from the first to the last: the last one plays endBpm.
  const int steps = ramp == Ramp::PerBar ? bars - 1 : bars * beats - 1;
  const int step = ramp == Ramp::PerBar ? bar : bar * beats + beat;
  // A ramp with a single step, such as one bar ramped per bar, plays endBpm from the start.
  if (steps <= 0) return endBpm;
  // To a hundredth, as the display shows a tempo (halves to even).
  return std::nearbyint((bpm + (endBpm - bpm) * static_cast<double>(step) / steps) * 100) / 100;
}

std::optional<std::string> SectionProblem(const SongSection& s) {
  if (s.bars < 1 || s.bars > kMaxSectionBars) return "a section has 1 to 9999 bars";
  for (const double t : {s.bpm, s.endBpm})
    if (!std::isfinite(t) || t < kMinTempo || t > kMaxTempo) return "a tempo lies between 1 and 999 BPM";
  if (s.meter.empty() || s.meter.size() > 99 || s.meter.find_first_not_of("Xx_") != std::string::npos)
    return "a meter is 1 to 99 cells of X, x and _";
  if (s.divisor < 1 || s.divisor > 4) return "a beat has 1 to 4 cells";
  if (!std::isfinite(s.volume) || s.volume < 0 || s.volume > 1) return "a volume lies between 0 and 1";
  if (s.subbeats.size() > 99) return "a subdivision has at most 99 symbols";
  return std::nullopt;
}

}  // namespace corvane
