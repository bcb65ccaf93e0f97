/*
 * Converts between a period's frame offsets and steady-clock nanoseconds, rounding to the nearest.
 */
#include "engine/midi_port.h"

#include <cmath>

namespace corvane {

int64_t HeardNsOfFrame(int64_t heardNs, int64_t frame, uint32_t rate) {
  // At 48000 Hz, frame 480 is heard 10000000 ns after heardNs.
  return heardNs + std::llround(static_cast<long double>(frame) * 1e9L / rate);
}

int64_t FrameHeardAt(int64_t atNs, int64_t heardNs, uint32_t rate) {
  return std::llround(static_cast<long double>(atNs - heardNs) * rate / 1e9L);
}

}  // namespace corvane
