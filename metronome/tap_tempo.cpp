/*
 * Turns tap times into a tempo from the mean of all intervals. Example: taps at 0, 500 and 1000 ms
 * give 1000 over 2 intervals, a mean of 500 ms and a tempo of 120.
 */
#include "metronome/tap_tempo.h"

#include <chrono>
#include <cmath>

namespace corvane {

std::optional<double> TapSequence::RegisterTap(uint32_t tick, TapPrecision precision) {
  stamps_.push_back(tick);
  const size_t n = stamps_.size();
  if (n < 2) return std::nullopt;
  uint64_t sum = 0;
  // Unsigned subtraction keeps an interval right across a wrap: 200 − 4294967000 gives 496.
  for (size_t i = 1; i < n; ++i) sum += static_cast<uint32_t>(stamps_[i] - stamps_[i - 1]);  // wraps right
  if (sum == 0) return std::nullopt;
  const double mean = static_cast<double>(sum) / static_cast<double>(n - 1);
  const double tempo = 60000 / mean;
  return precision == TapPrecision::Integer ? std::nearbyint(tempo) : std::nearbyint(tempo * 10) / 10;
}

uint16_t TapTimeoutMs(double bpm) {
  // At 120 BPM this is 1500 ms; tempo 0 gives infinity, which the next test turns into 65535.
  const double ms = std::trunc(60000 / bpm * 3);
  if (!(ms < 65535)) return 65535;
  return static_cast<uint16_t>(ms);
}

uint32_t MillisecondTicks() {
  using namespace std::chrono;
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace corvane
