/*
 * Derives every length from one bar's: cells x 60 over the clamped tempo times the divisor, in
 * doubles, rounded with nearbyint (halves to even in the default rounding mode). Bars and whole
 * seconds convert through it, the time field's m:ss text is split, stepped and reformatted, and
 * export sizes come out in bytes, two a sample.
 */
#include "export/export_length.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/engine_limits.h"

namespace corvane {

namespace {
// A divisor below 1 counts as 1. Example: 4 cells at 120 bpm with divisor 1 give 4 x 60 / 120 = 2
// s.
double BarSeconds(const BarShape& b) {
  return b.cells * 60.0 / (ClampTempo(b.bpm) * std::max(1, b.divisor));
}
}  // namespace

long long BarsToSeconds(const BarShape& bar, int bars) {
  // Example: 3 bars of 2.5 s are 7.5 s, rounded to 8.
  return std::llrint(std::nearbyint(BarSeconds(bar) * bars));
}

int SecondsToBars(const BarShape& bar, long long seconds) {
  const double bars = std::nearbyint(static_cast<double>(seconds) / BarSeconds(bar));
  // Zero seconds give 0 bars, which are held at 1; the clamp runs on the double, before the cast
  // to int.
  return static_cast<int>(std::clamp(bars, 1.0, static_cast<double>(kMaxExportBars)));
}

std::string DurationText(long long seconds) {
  const int held = static_cast<int>(std::clamp<long long>(seconds, 0, kMaxFieldSeconds));
  char text[16];
  std::snprintf(text, sizeof text, "%2d:%2d", held / 60, held % 60);
  return text;
}

namespace {
// Minutes before the colon, seconds after it, in whatever places the user
// typed them ("1:30", " 1:30", "1 :30", "01:30"); blanks count for nothing.
// Without a colon, what is there is the minutes typed so far.
void SplitDuration(std::string_view text, long long* minutes, long long* seconds) {
  auto number = [](std::string_view digits) {
    long long n = 0;
    for (char c : digits)
      if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    return n;
  };
  // Only the first colon splits; later ones are skipped like blanks, so "1:2:3" is 1 min 23 s.
  // Without a colon, substr(0, npos) gives all the text to the minutes.
  const size_t colon = text.find(':');
  *minutes = number(text.substr(0, colon));
  *seconds = colon == std::string_view::npos ? 0 : number(text.substr(colon + 1));
}
}  // namespace

long long ParseDurationText(std::string_view text) {
  long long minutes, seconds;
  SplitDuration(text, &minutes, &seconds);
  return minutes * 60 + seconds;
}

std::string StepDurationText(std::string_view text, bool up) {
  long long minutes, seconds;
  SplitDuration(text, &minutes, &seconds);
  // Up carries 60 seconds into a minute; down leaves 0:01 and 0:00 as they are, and "1:00" borrows
  // a minute to give " 0:59".
  if (up) {
    if (++seconds >= 60) {
      seconds = 0;
      ++minutes;
    }
  } else if (minutes > 0 || seconds > 1) {
    if (--seconds < 0) {
      seconds = 59;
      --minutes;
    }
  }
  return DurationText(minutes * 60 + seconds);
}

namespace {
// Samples of the count-in and `bars` bars, each at the tempo the trainer
// gives it, stepping as the renderer does at each bar's start.
double PracticeBarsSamples(const BarShape& bar, int bars, const PracticeSettings& p, uint32_t rate) {
  const TempoTrainer& t = p.trainer;
  const double perMinute = 60.0 * rate;
  auto barSamples = [&](double bpm) { return bar.cells * perMinute / (ClampTempo(bpm) * std::max(1, bar.divisor)); };
  double total = p.countInBars * barSamples(t.on ? TrainerTempo(t, 0) : bar.bpm);
  TrainerProgress progress;
  for (int b = 0; b < bars; ++b) {
    // With the trainer on, each bar after the first steps the trainer before its tempo is read;
    // the count-in's samples never reach samplesSinceStep.
    if (b > 0 && t.on) progress.BarStarted(t, rate);
    const double length = barSamples(t.on ? TrainerTempo(t, progress.steps) : bar.bpm);
    total += length;
    progress.samplesSinceStep += static_cast<uint64_t>(std::llround(length));
  }
  return total;
}
}  // namespace

uint64_t ExportBytes(ExportLength kind, const BarShape& bar, int bars, long long seconds, const PracticeSettings* practice,
                     uint32_t rate) {
  // Negative seconds count as 0; 10 s at 44,100 Hz is 882,000 bytes.
  if (kind == ExportLength::Time) return 2ull * static_cast<uint64_t>(std::max<long long>(seconds, 0)) * rate;
  if (kind == ExportLength::Bars && practice && practice->Active())
    return 2 * static_cast<uint64_t>(std::nearbyint(PracticeBarsSamples(bar, bars, *practice, rate)));
  // One bar ignores the practice settings: 4 cells at 120 bpm and 44,100 Hz give 88,200 samples,
  // 176,400 bytes.
  const double count = kind == ExportLength::OneBar ? 1 : bars;
  const double samples =
      std::nearbyint(bar.cells * count * (60.0 * rate) / (ClampTempo(bar.bpm) * std::max(1, bar.divisor)));
  return 2 * static_cast<uint64_t>(samples);
}

}  // namespace corvane
