#pragma once
// A song: an ordered list of sections, each some bars at a tempo (or a ramp
// from one tempo to another, changing at each bar or at each beat) in a
// meter of its own, with an optional count-in before the first. A set list
// is an ordered list of songs.
#include <optional>
#include <string>
#include <vector>

namespace corvane {

struct SongSection {
  enum class Ramp { PerBar, PerBeat };
  std::string label;
  int bars = 4;
  double bpm = 120;     // at the section's start
  double endBpm = 120;  // on its last bar (or beat); the same: no ramp
  Ramp ramp = Ramp::PerBeat;
  std::string meter = "Xxxx";  // cells: X accented, x plain, _ silent
  int divisor = 1;             // cells to a beat, 1..4
  std::string subbeats;        // as the rhythm's
  double volume = 1;           // 0..1, of the whole section
  bool operator==(const SongSection&) const = default;

  bool Ramps() const { return endBpm != bpm; }
  int BeatsPerBar() const;  // whole beats; a bar that ends within a beat counts it
  // The tempo of a bar (0-based) and of a beat within it: a ramp steps at
  // each bar or each beat, from bpm on the first to endBpm on the last, each
  // step's tempo to a hundredth.
  double TempoAt(int bar, int beat) const;
};

struct Song {
  std::string name;
  int countInBars = 0;  // 0..2, at the first section's tempo and meter
  std::vector<SongSection> sections;
  bool operator==(const Song&) const = default;
};

struct SetList {
  std::string name;
  std::vector<std::string> songs;  // by name, in order
  bool operator==(const SetList&) const = default;
};

// The limits every section is held to, as the rest of the program's.
inline constexpr int kMaxSectionBars = 9999;
inline constexpr int kMaxSections = 999;
// Why a section cannot be played, or nothing.
std::optional<std::string> SectionProblem(const SongSection& s);

}  // namespace corvane
