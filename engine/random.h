#pragma once
#include <cstdint>

namespace corvane {

// The program-wide 32-bit linear congruential generator behind the timing
// dither: seed = seed * 134775813 + 1 (mod 2^32), value = seed / 2^32.
// Safe to call from several threads; each call takes its own step.
void RandSeed(uint32_t seed);
double Random();            // uniform in [0, 1)
void RandomizeFromClock();  // seeds once from the clock at start-up

// A sequence of its own for one rendering, continuing the program-wide one
// from where it stands: alone, it gives exactly what Random() would have;
// beside another rendering (an export while the metronome plays) neither
// changes the other's dither. The program-wide generator moves on one step.
uint32_t TakeRandomSequence();
inline double NextRandom(uint32_t& state) {
  state = state * 134775813u + 1u;
  return state / 4294967296.0;
}

}  // namespace corvane
