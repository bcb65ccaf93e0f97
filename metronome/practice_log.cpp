/*
 * Adds up the time between each start and stop and tracks the slowest and fastest tempo heard; a
 * start while playing or a stop while stopped changes nothing.
 */
#include "metronome/practice_log.h"

#include <algorithm>
#include <cmath>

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

// 90 s rounds to 2 minutes, and 20 s to 1.
int64_t MinutesPlayed(const PracticeLog& log) { return std::max<int64_t>(1, (log.PlayedMs() + 30000) / 60000); }

}  // namespace corvane
