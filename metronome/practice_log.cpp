#include "metronome/practice_log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace corvane {

void PracticeLog::Started(int64_t nowMs, double bpm) {
  if (playing_) return;
  playing_ = true;
  startedMs_ = nowMs;
  TempoPlayed(bpm);
}

void PracticeLog::TempoPlayed(double bpm) {
  if (!playing_ || !std::isfinite(bpm) || bpm <= 0) return;
  slowest_ = slowest_ == 0 ? bpm : std::min(slowest_, bpm);
  fastest_ = std::max(fastest_, bpm);
}

void PracticeLog::Stopped(int64_t nowMs) {
  if (!playing_) return;
  playing_ = false;
  playedMs_ += std::max<int64_t>(0, nowMs - startedMs_);
}

namespace {
std::string TempoText(double bpm) {
  const double tenths = std::round(bpm * 10);
  char text[32];
  if (std::fmod(tenths, 10) == 0)
    std::snprintf(text, sizeof text, "%.0f", tenths / 10);
  else
    std::snprintf(text, sizeof text, "%.1f", tenths / 10);
  return text;
}
}  // namespace

int64_t MinutesPlayed(const PracticeLog& log) { return std::max<int64_t>(1, (log.PlayedMs() + 30000) / 60000); }

std::string TempoRangeText(const PracticeLog& log) {
  const std::string slowest = TempoText(log.SlowestBpm()), fastest = TempoText(log.FastestBpm());
  return slowest == fastest ? slowest : slowest + "\u2013" + fastest;
}

}  // namespace corvane
