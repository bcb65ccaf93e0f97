#pragma once
// The practice log: how long the metronome has played since the session's
// first start (or since the last diary entry) and over which tempos.
#include <cstdint>
#include <string>

namespace corvane {

class PracticeLog {
 public:
  static constexpr int64_t kWorthALineMs = 60000;  // a minute played

  void Started(int64_t nowMs, double bpm);
  void TempoPlayed(double bpm);  // any tempo heard while playing
  void Stopped(int64_t nowMs);
  void Clear() { *this = PracticeLog{}; }

  bool Playing() const { return playing_; }
  int64_t PlayedMs() const { return playedMs_; }
  bool WorthALine() const { return playedMs_ >= kWorthALineMs; }
  double SlowestBpm() const { return slowest_; }
  double FastestBpm() const { return fastest_; }

 private:
  bool playing_ = false;
  int64_t startedMs_ = 0;
  int64_t playedMs_ = 0;
  double slowest_ = 0, fastest_ = 0;  // 0: no tempo yet
};

// The minutes played, rounded, at least 1.
int64_t MinutesPlayed(const PracticeLog& log);

}  // namespace corvane
