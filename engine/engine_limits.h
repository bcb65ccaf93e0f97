#pragma once
// The engine's fixed numbers: the audio format every sound, buffer and block
// is in, and the ranges of tempo and beat divisor. Every reader of a tempo or
// divisor from outside (settings file, command line, presets) holds it here.
#include <cstdint>

namespace corvane {

// Mono, 16-bit signed little-endian PCM at 44,100 samples per second, the
// rate of the click sounds, of exports and of every device that lets us
// choose. An output that runs at its own rate (JACK) is rendered at that
// rate instead, between these bounds.
inline constexpr uint32_t kSampleRate = 44100;
inline constexpr uint32_t kMinOutputRate = 8000;
inline constexpr uint32_t kMaxOutputRate = 384000;
inline constexpr uint32_t kBytesPerSample = 2;
inline constexpr uint32_t kBytesPerSecond = kSampleRate * kBytesPerSample;
inline constexpr double kSamplesPerMinute = 60.0 * kSampleRate;  // one beat is this / BPM samples

inline constexpr double kMinTempo = 1;
inline constexpr double kMaxTempo = 999;
inline constexpr double kDefaultTempo = 120;

// A bar holds at most this many cells and a beat at most this many.
inline constexpr int kMaxMeterCells = 99;
inline constexpr int kMinBeatDivisor = 1;
inline constexpr int kMaxBeatDivisor = kMaxMeterCells;

// A tempo the engine can play: within kMinTempo..kMaxTempo; a value that is
// not a finite number gives the default tempo.
double ClampTempo(double bpm);
// A beat divisor within kMinBeatDivisor..kMaxBeatDivisor.
int ClampDivisor(long long divisor);

// Seconds to whole samples, rounded to the nearest.
inline uint64_t SecondsToSamples(double seconds, uint32_t rate = kSampleRate) {
  return seconds <= 0 ? 0 : static_cast<uint64_t>(seconds * rate + 0.5);
}

}  // namespace corvane
