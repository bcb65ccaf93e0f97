#pragma once
// The export dialog's arithmetic: bars and durations kept in step, the time
// field's text and arrows, the length in bytes of an export, and the name a
// new export file is offered under.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/practice.h"

namespace corvane {

struct BarShape {
  int cells = 4;     // length of the meter pattern
  double bpm = 120;
  int divisor = 1;
};

inline constexpr int kMaxExportBars = 9999;
inline constexpr int kMaxFieldSeconds = 99 * 60 + 59;  // "99:59", the field's two-digit minutes

// Whole seconds of `bars` bars, rounded to the nearest (halves to even).
long long BarsToSeconds(const BarShape& bar, int bars);
// Bars nearest a duration (halves to even), held within 1..9999.
int SecondsToBars(const BarShape& bar, long long seconds);

// "mm:ss" as the time field shows it: each part right-aligned in two places
// (" 0: 2"); durations beyond the field show as 99:59.
std::string DurationText(long long seconds);
// A time field's text as m:ss or mm:ss, wherever the colon stands; blanks
// count for nothing (a blank field is 0 s, " 1: 5" is 65 s).
long long ParseDurationText(std::string_view text);
// The time field's arrows: a second more, or a second less (never below
// 0:01; 0:00 stays); minutes carry.
std::string StepDurationText(std::string_view text, bool up);

enum class ExportLength { OneBar, Bars, Time };
// The sample data in bytes, two a sample, computed in floating point so that
// no bar count wraps: one bar or `bars` bars rounded to whole samples (halves
// to even), or the duration in whole seconds.
// With practice tools on, `bars` bars follow the count-in, each at the
// trainer's tempo for it; one bar (a loop) is the pattern's bar alone.
// At another rate than 44,100 Hz, every length is that rate's samples.
uint64_t ExportBytes(ExportLength kind, const BarShape& bar, int bars, long long seconds,
                     const PracticeSettings* practice = nullptr, uint32_t rate = 44100);

}  // namespace corvane
