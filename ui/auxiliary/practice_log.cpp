/*
 * Keeps one practice session's totals: Started and Stopped bracket each stretch of playing and add
 * its length to a running total. TempoPlayed widens the slowest and fastest tempo only while
 * playing. TempoText and DiaryLine turn these totals into a plain diary line.
 */
#include "ui/auxiliary/practice_log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace corvane {

void PracticeLog::Started(int64_t nowMs, double bpm) {
  // A second Started while playing is ignored, so the start time is not moved.
  if (playing_) return;
  playing_ = true;
  startedMs_ = nowMs;
  TempoPlayed(bpm);
}

void PracticeLog::TempoPlayed(double bpm) {
  if (!playing_ || !std::isfinite(bpm) || bpm <= 0) return;
  // A slowest value of 0 means none yet. This works because only positive tempos get past the
  // check above.
  slowest_ = slowest_ == 0 ? bpm : std::min(slowest_, bpm);
  fastest_ = std::max(fastest_, bpm);
}

void PracticeLog::Stopped(int64_t nowMs) {
  if (!playing_) return;
  playing_ = false;
  // If the clock went backwards, the stretch adds nothing instead of taking time away.
  playedMs_ += std::max<int64_t>(0, nowMs - startedMs_);
}

std::string TempoText(double bpm) {
  // Rounded to tenths, and whole values lose the decimal: 120.04 gives 1200.4, then 1200, then
  // "120"; 96.25 gives 962.5, then 963, then "96.3".
  const double tenths = std::round(bpm * 10);
  char text[32];
  if (std::fmod(tenths, 10) == 0)
    std::snprintf(text, sizeof text, "%.0f", tenths / 10);
  else
    std::snprintf(text, sizeof text, "%.1f", tenths / 10);
  return text;
}

std::string DiaryLine(int year, int month, int day, const PracticeLog& log, const std::string& meter) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Minutes are rounded to the nearest and are at least 1: 89,999 ms gives 119,999/60,000, which
  // is 1; 90,000 ms gives 2; 0 ms gives 1.
  const int64_t minutes = std::max<int64_t>(1, (log.PlayedMs() + 30000) / 60000);
  std::string tempo = TempoText(log.SlowestBpm());
  // The two tempos are compared as text, so tempos that round to the same tenth show as one.
  if (TempoText(log.FastestBpm()) != tempo) tempo += "\u2013" + TempoText(log.FastestBpm());
  // The month is clamped to 1–12 before it indexes the table.
  std::string line = std::to_string(day) + " " + kMonths[std::clamp(month, 1, 12) - 1] + " " + std::to_string(year) +
                     ", " + std::to_string(minutes) + " min, " + tempo + " BPM";
  if (!meter.empty()) line += ", " + meter;
  return line;
}

}  // namespace corvane
