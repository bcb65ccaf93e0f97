/*
 * Holds tempos and divisors from outside within the engine's ranges.
 */
#include "engine/engine_limits.h"

#include <cmath>

namespace corvane {

double ClampTempo(double bpm) {
  // A NaN would fail both comparisons below and pass through unchanged.
  if (!std::isfinite(bpm)) return kDefaultTempo;
  return bpm < kMinTempo ? kMinTempo : bpm > kMaxTempo ? kMaxTempo : bpm;
}

int ClampDivisor(long long divisor) {
  return static_cast<int>(divisor < kMinBeatDivisor ? kMinBeatDivisor : divisor > kMaxBeatDivisor ? kMaxBeatDivisor : divisor);
}

}  // namespace corvane
